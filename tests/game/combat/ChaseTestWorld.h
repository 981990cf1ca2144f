#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Registry.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/combat/RiduController.h"
#include "game/combat/RiduPatrolController.h"
#include "game/combat/RovadController.h"
#include "game/core/GameData.h"
#include "game/player/PlayerController.h"
#include "game/player/ZedidDeathController.h"
#include "tests/support/TestWorld.h"

// The chasers' tests run on the game's own content (the hero, Ridu and
// Rovad prefabs and their graphs) with a fresh default game state.
namespace chase_test {

inline testing_support::TestWorld::Options ChaseOptions(double frameTime) {
    testing_support::TestWorld::Options o = testing_support::TestWorld::ShippedContent(frameTime);
    o.freshGameData = true;
    return o;
}

class ChaseWorld : public testing_support::TestWorld {
public:
    explicit ChaseWorld(double frameTime = 1.0 / 60.0) : TestWorld(ChaseOptions(frameTime)) {}

    // The hero at `at`, with his death controller unless told otherwise
    // (taken away at the end of this frame).
    game::PlayerController* SpawnHero(engine::Vector3 at = {}, bool withDeath = true) {
        engine::GameObject* hero = Spawn("Hero", at);
        if (!withDeath) engine::Destroy(hero->GetComponent<game::ZedidDeathController>());
        return hero->GetComponent<game::PlayerController>();
    }
    game::RiduController* SpawnRidu(engine::Vector3 at = {}) {
        return Spawn("Ridu", at)->GetComponent<game::RiduController>();
    }
    game::RovadController* SpawnRovad(engine::Vector3 at = {}) {
        return Spawn("Rovad", at)->GetComponent<game::RovadController>();
    }
    static engine::GameObject* Marker(const std::string& name, engine::Vector3 at) {
        engine::GameObject* o = engine::GameObject::Create(name);
        o->transform().SetPosition(at);
        return o;
    }
    static game::ZedidDeathController* DeathOf(game::PlayerController* hero) {
        return hero->GetComponent<game::ZedidDeathController>();
    }
    static float X(const engine::Component* c) { return c->transform().position().x; }
    game::GameData* data() { return game::GameData::GetInstance(); }
};

// Runs `scenario` at 20, 60 and 144 frames a second, and at 60 with one
// long frame (0.25 s) that the scenario takes where it calls `hitch`, after
// `hitchAfter` seconds more. Each run, in a fresh world of type W, returns
// how long its outcome took (a negative time when it never came); every run
// must agree with the first within one frame of the slowest rate.
template <class W>
void ExpectTheSameTimeAtEveryFrameRateIn(const std::function<double(W& w, const std::function<void()>& hitch)>& scenario,
                                         double hitchAfter) {
    struct Run {
        double frameTime;
        bool hitch;
    };
    const Run runs[] = {{1.0 / 20, false}, {1.0 / 60, false}, {1.0 / 144, false}, {1.0 / 60, true}};
    std::vector<double> times;
    for (const Run& run : runs) {
        SCOPED_TRACE(testing::Message() << "frame " << run.frameTime << (run.hitch ? " with a hitch" : ""));
        W w(run.frameTime);
        const std::function<void()> hitch = [&w, &run, hitchAfter] {
            if (!run.hitch) return;
            w.StepSeconds(hitchAfter);
            w->Step(0.25);
        };
        const double took = scenario(w, hitch);
        EXPECT_GE(took, 0) << "the outcome never came";
        times.push_back(took);
    }
    for (std::size_t i = 1; i < times.size(); ++i) EXPECT_NEAR(times[i], times[0], 1.0 / 20 + 1e-6) << "run " << i;
}

using TimedScenario = std::function<double(ChaseWorld& w, const std::function<void()>& hitch)>;

inline void ExpectTheSameTimeAtEveryFrameRate(const TimedScenario& scenario) {
    ExpectTheSameTimeAtEveryFrameRateIn<ChaseWorld>(scenario, 0.5);
}

}  // namespace chase_test
