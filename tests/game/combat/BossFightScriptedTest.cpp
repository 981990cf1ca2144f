// The whole boss fight in the sample arena, with its real graphs and a fixed
// seed: the hero keeps aiming at Rovad and firing, and wins every grab,
// until the last stage hands over to the story's last-moment script, which
// leaves Rovad standing with his body and decisions off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "game/combat/AimController.h"
#include "game/combat/RovadBossFightDecision.h"
#include "game/combat/RovadControllerBossFight.h"
#include "game/core/GameData.h"
#include "game/core/GameEventManager.h"
#include "game/player/PlayerController.h"
#include "game/player/SliderTimerController.h"
#include "game/player/ZedidDeathController.h"
#include "game/story/bossfight/DirozRovadCrossbow.h"
#include "game/story/bossfight/RovadLastMoment.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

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
        w->random().Seed(7);
        w.LoadScene("BossArena");
        w.Step();
        auto* gun = FindFirst<game::AimController>();
        auto* decision = FindFirst<game::RovadBossFightDecision>();
        auto* rovad = FindFirst<game::RovadControllerBossFight>();
        auto* hero = FindFirst<game::PlayerController>();
        ASSERT_TRUE(gun && decision && rovad && hero);
        // The story's scripts with only the fight's own links: no Diroz, cameras or punch.
        auto* crossbow = GameObject::Create("Crossbow Cutscene")->AddComponent<game::DirozRovadCrossbow>();
        auto* lastMoment = GameObject::Create("Last Moment")->AddComponent<game::RovadLastMoment>();
        crossbow->rovadDecision = decision;
        crossbow->rovadController = rovad;
        crossbow->playerController = hero;
        crossbow->rovadAnim = rovad->Graph();
        lastMoment->rovadDecision = decision;
        lastMoment->rovadController = rovad;
        lastMoment->playerController = hero;
        lastMoment->rovadAnim = rovad->Graph();
        if (withCrossbow) {
            decision->crossbowCutscene = crossbow;
            lastMoment->crossbow = crossbow;
        }
        decision->OnDeath = lastMoment;
        // Rovad's target is the dummy only while a shot plays: its rising edges count the shots.
        crossbow->dummyTarget = &GameObject::Create("Dummy Target")->transform();
        int shots = 0;
        bool aimedAtDummy = false;
        const auto countShots = [&] {
            const bool atDummy = rovad->target.get() == crossbow->dummyTarget.get();
            if (atDummy && !aimedAtDummy) ++shots;
            aimedAtDummy = atDummy;
        };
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
                countShots();
                return decision->stageIndex == 4;
            },
            600);
        ASSERT_TRUE(ended) << "stage " << decision->stageIndex << ", health " << gun->healthPoint << ", status "
                           << static_cast<int>(rovad->rovadStatus) << ", immune " << decision->isImmune
                           << ", aiming " << gun->startAiming << ", modal "
                           << game::GameData::GetInstance()->isOnCanvas << ", hold " << decision->hold << ", next "
                           << decision->next;
        EXPECT_EQ(stages, (std::vector<int>{0, 1, 2, 3, 4}));
        EXPECT_TRUE(lastStageFromAStun) << "the seeded run reaches the last stage through a stun";
        EXPECT_EQ(shots, withCrossbow ? 1 : 0);
        EXPECT_TRUE(rovad->isDead);
        EXPECT_LE(gun->healthPoint, 0);
        // The last moment: the last shot (when linked), then Rovad left standing with the modal state down.
        ASSERT_TRUE(w.RunUntil(
            [&] {
                countShots();
                return !rovad->enabled() && !game::GameData::GetInstance()->isOnCanvas;
            },
            30));
        EXPECT_EQ(shots, withCrossbow ? 2 : 0);
        EXPECT_EQ(decision->enabled(), !withCrossbow);
    }
}
