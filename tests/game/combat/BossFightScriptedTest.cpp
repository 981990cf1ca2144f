// The whole boss fight in the sample arena, with its real graphs and a fixed
// seed: the hero keeps aiming at Rovad and firing, and wins every grab,
// until the last stage hands over to the story's last-moment script.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Registry.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/combat/AimController.h"
#include "game/combat/RovadBossFightDecision.h"
#include "game/combat/RovadControllerBossFight.h"
#include "game/core/GameData.h"
#include "game/core/GameEventManager.h"
#include "game/player/PlayerController.h"
#include "game/player/SliderTimerController.h"
#include "game/player/ZedidDeathController.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

// Stand in for the story's crossbow cutscene and last-moment script, which
// are built with the story. The crossbow does to the fight what the real
// cutscene does, without its camera work and waits: it freezes the fight
// (Dirora sent away for good, the modal state up, Rovad stopped, which also
// stands him up from a stun), and on the next frame hands him back standing
// on the lower floor with the modal state down.
class StandInCrossbow : public Component {
public:
    bool isDone = false;
    int shots = 0;
    Ref<game::RovadBossFightDecision> decision;
    Ref<game::RovadControllerBossFight> rovad;
    Ref<game::PlayerController> hero;

    void CrossbowShooting() {
        ++shots;
        isDone = false;
        if (GameObject* dirora = decision->dirora.get(); dirora && dirora->activeSelf()) {
            decision->RemoveDirora();
            decision->canSpawnDirora = false;
        }
        game::GameEventManager::OnIsOnCanvas();
        decision->next = false;
        rovad->StopMove();
        rovad->Stop();
        decision->FreezeDecisions();
        hero->PlayerStopFull();
        hero->FullStop();
        handBack_ = true;
    }
    void OnFrame() override {
        if (!handBack_) return;
        handBack_ = false;
        const Vector3 at = rovad->transform().position();
        rovad->transform().SetPosition({at.x, decision->downLevel->position().y, 0});
        rovad->Graph()->Play("Idle");
        rovad->target = &hero->transform();
        isDone = true;
        game::GameEventManager::OnIsOffCanvas();
    }
    static void Describe(TypeBuilder<StandInCrossbow>& t) {
        t.Base<Component>();
        t.Field("isDone", &StandInCrossbow::isDone);
        t.Method("CrossbowShooting", &StandInCrossbow::CrossbowShooting);
    }

private:
    bool handBack_ = false;
};

class StandInLastMoment : public Component {
public:
    int calls = 0;
    void OnLastMoment() { ++calls; }
    static void Describe(TypeBuilder<StandInLastMoment>& t) {
        t.Base<Component>();
        t.Method("OnLastMoment", &StandInLastMoment::OnLastMoment);
    }
};

testing_support::TestWorld::Options ArenaOptions() {
    testing_support::TestWorld::Options o = testing_support::TestWorld::ShippedContent(1.0 / 60.0);
    o.freshGameData = true;
    return o;
}

}  // namespace

// The sample arena links no crossbow cutscene, as a player finds it; the story
// links one. Both ways the fight reaches its end.
TEST(BossFightScripted, TheFightGoesThroughEveryStageToTheLastMoment) {
    for (const bool withCrossbow : {true, false}) {
        SCOPED_TRACE(withCrossbow ? "with the crossbow cutscene" : "without a crossbow cutscene");
        testing_support::TestWorld w(ArenaOptions());
        w->registry().Add<StandInCrossbow>("DirozRovadCrossbow");
        w->registry().Add<StandInLastMoment>("RovadLastMoment");
        w->random().Seed(7);
        w.LoadScene("BossArena");
        w.Step();
        auto* gun = FindFirst<game::AimController>();
        auto* decision = FindFirst<game::RovadBossFightDecision>();
        auto* rovad = FindFirst<game::RovadControllerBossFight>();
        auto* hero = FindFirst<game::PlayerController>();
        ASSERT_TRUE(gun && decision && rovad && hero);
        auto* crossbow = GameObject::Create("Crossbow Cutscene")->AddComponent<StandInCrossbow>();
        auto* lastMoment = GameObject::Create("Last Moment")->AddComponent<StandInLastMoment>();
        crossbow->decision = decision;
        crossbow->rovad = rovad;
        crossbow->hero = hero;
        if (withCrossbow) decision->crossbowCutscene = crossbow;
        decision->OnDeath = lastMoment;
        // The fight's own strikes would end the run on a death; this run is about the stages.
        Destroy(hero->gameObject().GetComponent<game::ZedidDeathController>());
        w.Step();

        const GameObject* bars[] = {decision->grabSliderStage0.get(), decision->grabSliderStage1.get(),
                                    decision->grabSliderStage2.get()};
        std::vector<int> stages{decision->stageIndex};
        // The last stage that a stun's stage test starts skips the "unstun":
        // the run must come through that way.
        bool stunnedBefore = false;
        bool lastStageFromAStun = false;
        const bool ended = w.RunUntil(
            [&] {
                game::GameData* data = game::GameData::GetInstance();
                gun->ammo = 50;
                for (const GameObject* bar : bars)
                    if (bar && bar->activeInHierarchy())
                        bar->GetComponent<game::SliderTimerController>()->hasWon = true;
                if (!gun->startAiming && !data->isOnCanvas) gun->InitiateAiming(true);
                if (gun->startAiming) {
                    const Vector3 at = rovad->transform().position();
                    gun->aimTargetIK->SetPosition({at.x, at.y + 1, 0});
                    if (gun->canShoot) gun->Shoot();
                }
                if (decision->stageIndex != stages.back()) {
                    stages.push_back(decision->stageIndex);
                    if (decision->stageIndex == 3) lastStageFromAStun = stunnedBefore;
                }
                stunnedBefore = rovad->isStuned;
                return lastMoment->calls > 0;
            },
            600);
        ASSERT_TRUE(ended) << "stage " << decision->stageIndex << ", health " << gun->healthPoint << ", status "
                           << static_cast<int>(rovad->rovadStatus) << ", immune " << decision->isImmune
                           << ", aiming " << gun->startAiming << ", modal "
                           << game::GameData::GetInstance()->isOnCanvas << ", hold " << decision->hold << ", next "
                           << decision->next;
        EXPECT_EQ(stages, (std::vector<int>{0, 1, 2, 3, 4}));
        EXPECT_TRUE(lastStageFromAStun) << "the seeded run reaches the last stage through a stun";
        EXPECT_EQ(crossbow->shots, withCrossbow ? 1 : 0);
        EXPECT_EQ(lastMoment->calls, 1);
        EXPECT_TRUE(rovad->isDead);
        EXPECT_LE(gun->healthPoint, 0);
    }
}
