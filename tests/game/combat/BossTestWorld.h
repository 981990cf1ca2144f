#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/combat/BossFightConfigurations.h"
#include "game/combat/BossFightFSMController.h"
#include "game/combat/BossFightGun.h"
#include "game/combat/BossFightReseter.h"
#include "game/combat/RovadBossFightDecision.h"
#include "game/combat/RovadControllerBossFight.h"
#include "game/player/PlayerController.h"
#include "tests/game/combat/ChaseTestWorld.h"

// The boss fight's tests run on the game's own Rovad boss prefab and his
// graph, with an arena of markers (floors at 0 and 3, ceilings at 2.5 and
// 8.36, teleport spots), a tuning asset owned by the test, a stand-in gun
// and the hero.
namespace boss_test {

// Stands in for the boss-fight gun, which is built elsewhere.
class FakeGun : public engine::Component, public game::BossFightGun {
public:
    bool aiming = false;
    bool onRovad = false;
    float health = 100;
    std::vector<float> thresholds{75, 50, 25, 0};
    float stun = 2;
    std::vector<bool> initiated;
    int fireRateStops = 0;

    bool IsAiming() const override { return aiming; }
    bool IsOnRovad() const override { return onRovad; }
    float HealthPoint() const override { return health; }
    const std::vector<float>& ChangeStageByHealthPoint() const override { return thresholds; }
    float StunCoolDown() const override { return stun; }
    void InitiateAiming(bool on) override {
        initiated.push_back(on);
        aiming = false;
    }
    void StopFireRateWait() override { ++fireRateStops; }
    static void Describe(engine::TypeBuilder<FakeGun>& t) { t.Base<engine::Component>(); }
};

class BossWorld : public chase_test::ChaseWorld {
public:
    explicit BossWorld(double frameTime = 1.0 / 60.0)
        : ChaseWorld(frameTime),
          // Owned by the world's assets, which outlive its objects.
          config(static_cast<game::BossFightConfigurations&>(*world().assets().Adopt(
              "test/BossFightConfigurations", std::make_unique<game::BossFightConfigurations>()))) {
        world().registry().Add<FakeGun>("FakeBossGun");
        config.continueChaseProbability = 100;
        config.aimOnRovadTimes = {1};
        config.followSpeed = 2;
        config.walkSpeedAnimationMultiplier = 1.5f;
        config.simpleTeleportAppear = 1;
        config.simpleTeleportDisappear = 1;
        config.changeFloorAppear = 1;
        config.changeFloorDisappear = 1;
    }

    // The gun first (Rovad reads its health when created), then the
    // markers, the hero and Rovad, linked to each other.
    void Arena(engine::Vector3 heroAt, engine::Vector3 rovadAt, bool withGun = true) {
        if (withGun) gun = engine::GameObject::Create("Gun")->AddComponent<FakeGun>();
        downLevel = &Marker("Down Level", {0, 0, 0})->transform();
        upLevel = &Marker("Up Level", {0, 3, 0})->transform();
        ceilingDown = &Marker("Ceiling Down", {0, 2.5f, 0})->transform();
        ceilingUp = &Marker("Ceiling Up", {0, 8.36f, 0})->transform();
        hero = SpawnHero(heroAt);
        engine::GameObject* boss = Spawn("RovadBoss", rovadAt);
        rovad = boss->GetComponent<game::RovadControllerBossFight>();
        decision = boss->GetComponent<game::RovadBossFightDecision>();
        decision->config = &config;
        decision->downLevel = downLevel;
        decision->upLevel = upLevel;
        decision->ceilingDown = ceilingDown;
        decision->ceilingUp = ceilingUp;
        rovad->target = &hero->transform();
        // The watchdog would resume him in the middle of a test; the tests
        // of the watchdog set their own time.
        boss->GetComponent<game::BossFightReseter>()->resetTime = 1e6f;
        // One still frame: his graph enters its first state (whose hook
        // clears `ceiling`) before a test sets him up.
        rovad->canContinue = false;
        Step();
        rovad->canContinue = true;
    }
    // The trigger is still set, or the graph has taken it into `state`.
    static bool Fired(engine::Animator* a, const char* trigger, std::string_view state) {
        return a->GetTrigger(trigger) || a->CurrentState().IsName(state) || a->NextState().IsName(state);
    }
    // The decision machine with the shipped decision graph.
    game::BossFightFSMController* Machine() {
        engine::GameObject* o = engine::GameObject::Create("Boss Fight Decisions");
        auto* anim = o->AddComponent<engine::Animator>();
        anim->controller = engine::World::Current()->assets().Load<engine::AnimatorController>("anim/boss-decisions");
        auto* m = o->AddComponent<game::BossFightFSMController>();
        m->decisions = decision;
        return m;
    }
    void Spots(std::vector<float> xs, float y, bool upper) {
        auto& list = upper ? decision->teleportLocationsUp : decision->teleportLocations;
        list.clear();
        for (float x : xs) list.push_back(&Marker("Spot", {x, y, 0})->transform());
    }
    engine::Animator* RovadGraph() { return rovad->Graph(); }

    game::BossFightConfigurations& config;
    FakeGun* gun = nullptr;
    game::PlayerController* hero = nullptr;
    game::RovadControllerBossFight* rovad = nullptr;
    game::RovadBossFightDecision* decision = nullptr;
    engine::Transform* downLevel = nullptr;
    engine::Transform* upLevel = nullptr;
    engine::Transform* ceilingDown = nullptr;
    engine::Transform* ceilingUp = nullptr;
};

// The fight's timings at every frame rate; its waits are short, so the
// long frame comes a tenth of a second after the scenario calls `hitch`.
using TimedBossScenario = std::function<double(BossWorld& w, const std::function<void()>& hitch)>;

inline void ExpectTheSameTimeAtEveryFrameRate(const TimedBossScenario& scenario) {
    chase_test::ExpectTheSameTimeAtEveryFrameRateIn<BossWorld>(scenario, 0.1);
}

}  // namespace boss_test
