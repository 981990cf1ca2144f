// The end of the fight once Rovad's health is spent: the last shot, then
// Rovad left dazed with the punch on him.
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "game/combat/BossFightReseter.h"
#include "game/player/InteractionController.h"
#include "tests/game/story/bossfight/CrossbowAndPunchTestWorld.h"

using namespace crossbow_test;

namespace {

// The last stage's step calls the last moment, as the fight does when his health is spent.
void SpendHisHealth(CrossbowWorld& w) {
    w.decision->stageIndex = 3;
    w.decision->GoToNextStage();
}

TEST(RovadLastMoment, AfterTheLastShotRovadStandsDazedWithThePunchOnHimAndTheWatchdogNeverWakesHim) {
    CrossbowWorld w;
    w.rovad->GetComponent<game::BossFightReseter>()->resetTime = 0.5f;
    w.rovad->transform().SetPosition({3, 0, 0});
    SpendHisHealth(w);
    EXPECT_TRUE(w.rovad->isDead);
    bool unfrozen = false;
    const auto watch = [&] { unfrozen = unfrozen || !w.decision->hold; };
    ASSERT_TRUE(w.RunUntil(
        [&] {
            watch();
            return w.crossbow->isDone;
        },
        20));
    // The modal state comes back up for the dazed stance, and the punch shows once he stands so.
    w.Step();
    EXPECT_TRUE(w.Modal());
    EXPECT_FALSE(w.Shown("Punch Rovad"));
    ASSERT_TRUE(w.RunUntil(
        [&] {
            watch();
            return w.Shown("Punch Rovad");
        },
        1.2));
    EXPECT_EQ(w.RovadState(), "Rovad_Last moment_Idle");
    EXPECT_FALSE(w.rovad->enabled());
    EXPECT_FLOAT_EQ(w.At("Punch Rovad").x, w.rovad->transform().position().x);
    EXPECT_TRUE(w.Modal());
    ASSERT_TRUE(w.RunUntil(
        [&] {
            watch();
            return !w.Modal();
        },
        1.1));
    w.StepSeconds(20);
    watch();
    EXPECT_FALSE(unfrozen);
    EXPECT_TRUE(w.Shown("Punch Rovad"));
    EXPECT_EQ(w.RovadState(), "Rovad_Last moment_Idle");
}

TEST(RovadLastMoment, WithoutACrossbowItIsLoggedAndRovadIsStillLeftStandingWithThePunchOnHim) {
    CrossbowWorld w;
    w.lastMoment->crossbow = nullptr;
    SpendHisHealth(w);
    EXPECT_TRUE(w.SawLog("no crossbow cutscene"));
    ASSERT_TRUE(w.RunUntil([&] { return w.Shown("Punch Rovad"); }, 3));
    EXPECT_FALSE(w.rovad->enabled());
    EXPECT_TRUE(w.RunUntil([&] { return !w.Modal(); }, 1.1));
}

}  // namespace
