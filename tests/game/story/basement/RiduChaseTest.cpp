// Ridu's chase down the basement corridor: the catch, one game over, and
// the escape through the door into the nightmare.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Lookup.h"
#include "engine/render/Camera.h"
#include "game/combat/RiduController.h"
#include "game/player/CameraController.h"
#include "game/player/GameOverController.h"
#include "game/player/ZedidDeathController.h"
#include "game/story/basement/RiduChaseZedid.h"
#include "tests/game/story/basement/PendulumAndRiduTestWorld.h"

using namespace engine;
using namespace pendulum_test;

namespace {

constexpr float kChaseZoneX = -14;
constexpr int kBasementChaseBegunFlag = 145;
constexpr int kBasementChaseEscapedFlag = 146;

// Horizontal distance only, with the sign dropped so it does not matter who stands on which side:
// hero at -14 and Ridu at -17 gives 3.
float Gap(BasementWorld& w) { return std::fabs(w.HeroX() - w.Object("Ridu").transform().position().x); }

// Counts panels that are really visible, over every controller including those on inactive
// objects, so a second game over raised elsewhere would read 2 and not hide behind the first.
// Controllers without a panel are skipped.
int GameOversShown() {
    int shown = 0;
    for (auto* screen : FindAllIncludingInactive<game::GameOverController>())
        if (screen->gameOverPanel && screen->gameOverPanel->activeInHierarchy()) ++shown;
    return shown;
}

// ASSERT_TRUE in this helper returns from the helper alone: if the chase does not appear, the
// failure is recorded but the calling test carries on.
void StartChase(BasementWorld& w) {
    w.Step(2);
    w.PutHeroAt(kChaseZoneX);
    w.Step(2);
    ASSERT_TRUE(w.Shown("Ridu Chase"));
}

TEST(RiduChase, HeCatchesTheHeroAtTheFirstFrameInReachAndTheGameIsOverOnce) {
    BasementWorld w("Basement Corridor", {});
    StartChase(w);
    auto& ridu = w.On<game::RiduController>("Ridu");
    auto& chase = w.On<game::RiduChaseZedid>("Ridu Chase");
    EXPECT_TRUE(ridu.catchOwnedByStory);
    // Holds the gap at the last check before the catch. The predicate returns before overwriting
    // it once he is caught, so comparing it with the gap afterwards brackets the moment: with a
    // reach of 2, gaps of 2.1 and then 1.9 pass, while 1.9 and then 1.8 would mean he caught late.
    float before = Gap(w);
    ASSERT_TRUE(w.RunUntil(
        [&] {
            if (chase.caught()) return true;
            before = Gap(w);
            return false;
        },
        10));
    EXPECT_GT(before, ridu.killDistanceCrouch);
    EXPECT_LE(Gap(w), ridu.killDistanceCrouch);
    EXPECT_TRUE(w.data->isOnCanvas);
    EXPECT_FALSE(w.Hero().enabled());
    EXPECT_FALSE(w.Shown("Escape Door"));
    // The crawl leaves the catch alone: the hero's own death never starts.
    EXPECT_FALSE(w.Hero().gameObject().GetComponent<game::ZedidDeathController>()->deathStarted);

    w.StepSeconds(1.05);
    EXPECT_EQ(w.On<Animator>("Zedid").CurrentState().name, "Zedid_Headless_Ridu");
    EXPECT_FALSE(w.Shown("Ridu"));
    EXPECT_EQ(GameOversShown(), 0);
    // The waits add up from the catch: no panel at 1.05 seconds, one by 5.05, and still one at
    // 10.05, which leaves time for a wrongly started second death to show itself.
    w.StepSeconds(4);
    EXPECT_EQ(GameOversShown(), 1);
    w.StepSeconds(5);
    EXPECT_EQ(GameOversShown(), 1);
    EXPECT_FALSE(w.Hero().gameObject().GetComponent<game::ZedidDeathController>()->deathStarted);
}

TEST(RiduChase, ReachingTheMarkFirstMakesHimVanishAndOpensTheDoorIntoTheNightmare) {
    BasementWorld w("Basement Corridor", {});
    StartChase(w);
    w.StepSeconds(0.6);
    w.PutHeroAt(12.2f);
    w.Step();
    auto& ridu = w.On<game::RiduController>("Ridu");
    EXPECT_TRUE(w.On<game::RiduChaseZedid>("Ridu Chase").hasEnteredTriggered);
    EXPECT_TRUE(w.Shown("Escape Door"));
    EXPECT_TRUE(w.Shown("Chase Movement Block"));
    EXPECT_TRUE(w.data->isOnCanvas);
    EXPECT_FALSE(w.Hero().enabled());
    w.Step(2);
    EXPECT_EQ(ridu.riduStatus, game::RiduController::RiduStatus::crouch_disappear);
    // Read once the vanishing has begun, so the opposite sign half a second later proves a turn
    // made during it.
    const int facing = ridu.GetFaceDirection();
    w.StepSeconds(0.5);
    EXPECT_EQ(ridu.GetFaceDirection(), -facing);
    w.StepSeconds(0.5);
    auto* follow = FindFirst<game::CameraController>();
    EXPECT_FALSE(follow->enabled());
    EXPECT_FLOAT_EQ(follow->transform().position().x, w.Object("Ridu Look Mark").transform().position().x);
    w.StepSeconds(1.05);
    // The enabled state and the Disable flag are separate switches on the follow camera, and both
    // must be back to normal before it is taken as following again.
    EXPECT_TRUE(follow->enabled());
    EXPECT_FALSE(follow->Disable);
    EXPECT_TRUE(w.Hero().enabled());
    EXPECT_FALSE(w.data->isOnCanvas);
    EXPECT_FALSE(w.On<game::RiduChaseZedid>("Ridu Chase").caught());

    w.PutHeroAt(16);
    w.Step(2);
    w.Tap("Escape Door");
    EXPECT_TRUE(w.Flag(kChaseEscapedFlag));
    EXPECT_TRUE(w.Flag(kNightmareHoldsFlag));
    // The constructor's load is the first and the door's is the second. The door leads back to the
    // same scene name, so the count is what proves a reload.
    ASSERT_TRUE(w.RunUntil([&] { return w.loads().size() == 2; }, 5));
    EXPECT_EQ(w.loads().back(), "Basement Corridor");
    w.Step(2);
    EXPECT_TRUE(w.Shown("Nightmare"));
    EXPECT_FALSE(w.Shown("Ridu Chase Zone"));
    EXPECT_FALSE(w.Shown("Ridu Chase"));
    EXPECT_EQ(GameOversShown(), 0);

    // The basement's chase set-up counts the chase escaped too: a later
    // load there, with the chase begun, raises no modal state it would
    // never give back.
    EXPECT_TRUE(w.Flag(kBasementChaseEscapedFlag));
    // Set by hand because this test never played the basement's part; the escaped flag beside it
    // was left by the door.
    w.data->steps[kBasementChaseBegunFlag] = true;
    w.LoadScene("0-Basement");
    w.StepSeconds(2);
    EXPECT_FALSE(w.data->isOnCanvas);
}

}  // namespace
