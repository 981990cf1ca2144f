// The ladder: won timing bars move Diroz up, Rovad shows up after the
// fourth, a countdown runs, and the climb has one ending.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/narrative/SequentialEventBuilder.h"
#include "game/player/SliderTimerController.h"
#include "game/story/diroz/DirozLadderController.h"
#include "tests/game/story/diroz/DirozTestWorld.h"

using namespace diroz_test;

namespace {

// Climbs the shipped ladder scene by writing each timing bar's result straight into its
// controller, so no test depends on hitting a bar in time. A climb starts with ToTheFirstBar, then
// each bar is won or lost in turn from bar 0 to bar 4, with Rovad's sequence and the countdown
// coming in after bar 3. The tests follow the climb to its different ends: the countdown's death,
// a lost bar, the top, and a ladder with no bars at all.
struct Ladder : DirozWorld {
    explicit Ladder(double frameTime = 1.0 / 60) : DirozWorld("Diroz Ladder", frameTime) {
        ladder = &On<game::DirozLadderController>("Ladder Controller");
    }
    game::SliderTimerController& Bar(int i) {
        return On<game::SliderTimerController>("Ladder Timing Bar " + std::to_string(i));
    }
    float x() const { return diroz->transform().position().x; }
    // The talk, the fade and her crouch at the ladder's foot: bar 0 is up.
    void ToTheFirstBar() {
        ASSERT_TRUE(RunUntil([&] { return Shown("Before The Climb Dialogue Panel"); }, 3));
        ASSERT_TRUE(FinishDialogue("Before The Climb Dialogue Panel"));
        ASSERT_TRUE(RunUntil([&] { return Shown("Ladder Timing Bar 0"); }, 5));
    }
    // Wins the current bar and waits until the next one is up (or the climb is over).
    void Win(int i) {
        // The index passing i shows that this bar's step was counted, and canContinue that the
        // next bar is ready; climbOver covers the last bar, which has no next one. The result of
        // the wait is dropped, so a climb that hangs for 20 s shows up only in the caller's later
        // checks.
        Bar(i).hasWon = true;
        RunUntil([&] { return ladder->currentMovementIndex > i && (ladder->canContinue || ladder->climbOver()); }, 20);
    }
    game::DirozLadderController* ladder = nullptr;
};

// The runs use long, normal and short frames, and the middle one also gets a single oversized
// frame during its second step. Distance must match exactly and duration closely in all of them.
TEST(DirozLadder, EachWonBarMovesHerOneStepAtHerSpeedAlikeAtAnyFrameRate) {
    struct Run {
        double frame;
        bool hitch;
    };
    for (const Run run : {Run{1.0 / 20, false}, Run{1.0 / 60, true}, Run{1.0 / 144, false}}) {
        SCOPED_TRACE(testing::Message() << run.frame << (run.hitch ? " with a hitch" : ""));
        Ladder w(run.frame);
        w.ToTheFirstBar();
        EXPECT_EQ(w.x(), w.Object("Ladder Start").transform().position().x);
        EXPECT_TRUE(w.diroz->AnimBool("Crouch"));
        for (int i = 0; i < 3; ++i) {
            const float from = w.x();
            const double start = engine::Time::timeAsDouble();
            w.Bar(i).hasWon = true;
            w.Step();
            EXPECT_FALSE(w.Shown("Ladder Timing Bar " + std::to_string(i)));
            EXPECT_TRUE(w.diroz->AnimBool("Walk"));
            // One frame of 0.1 s, six times the normal length, lands in the middle of the move.
            // Movement that adds speed times frame time without stopping at the target could
            // overshoot here.
            if (run.hitch && i == 1) w->Step(0.1);
            ASSERT_TRUE(w.RunUntil([&] { return w.ladder->canContinue; }, 5));
            EXPECT_EQ(w.x(), from + w.ladder->movementStep);
            // The tolerance grows with the frame, as start and arrival are only seen on frame
            // edges: 0.11 s at 20 frames a second, about 0.024 s at 144.
            EXPECT_NEAR(engine::Time::timeAsDouble() - start, w.ladder->movementStep / w.ladder->speed, 2 * run.frame + 0.01);
            EXPECT_FALSE(w.diroz->AnimBool("Walk"));
            EXPECT_TRUE(w.Shown("Ladder Timing Bar " + std::to_string(i + 1)));
        }
    }
}

TEST(DirozLadder, RovadShowsUpAfterTheFourthBarAndTheCountdownOf10KillsElevenSecondsLater) {
    Ladder w;
    w.ToTheFirstBar();
    for (int i = 0; i < 3; ++i) w.Win(i);
    EXPECT_FALSE(w.Shown("Rovad"));
    // Win is not used here because it would wait until bar 4 is ready and run past Rovad's
    // arrival, which is what the next checks look at.
    w.Bar(3).hasWon = true;
    ASSERT_TRUE(w.RunUntil([&] { return w.Shown("Rovad"); }, 5));
    auto& sequence = w.On<game::SequentialEventBuilder>("Rovad Shows Up");
    auto& chase = w.On<engine::AudioSource>("Rovad");
    ASSERT_TRUE(w.RunUntil([&] { return sequence.currentEventId == 5; }, 5));
    w.Step();
    EXPECT_TRUE(chase.isPlaying());
    ASSERT_TRUE(w.RunUntil([&] { return sequence.finished; }, 5));
    w.Step();
    // The countdown is measured from the end of Rovad's sequence, not from his first appearance.
    const double over = engine::Time::timeAsDouble();
    EXPECT_TRUE(w.diroz->AnimBool("Shake"));
    EXPECT_TRUE(w.Shown("Ladder Timing Bar 4"));

    // At 10.9 s the bar must still be up, and the wait that follows may add at most 1 s. The
    // measured total then has to be within 0.05 s of 11.
    w.StepSeconds(10.9);
    EXPECT_TRUE(w.Shown("Ladder Timing Bar 4")) << "still her chance";
    ASSERT_TRUE(w.RunUntil([&] { return !w.Shown("Ladder Timing Bar 4"); }, 1));
    EXPECT_NEAR(engine::Time::timeAsDouble() - over, 11, 0.05);
    EXPECT_TRUE(w.ladder->climbOver());
    // The fall comes before the panel: she is in the falling state at 2.05 s after the bar goes,
    // and the panel appears within the second after that.
    w.StepSeconds(2.05);
    EXPECT_EQ(w.diroz->anim->CurrentState().name, "Diroz_Falling");
    EXPECT_TRUE(w.On<engine::Animator>("Ladder").GetBool("Ladder2"));
    EXPECT_FALSE(w.Shown("Game Over Panel"));
    w.StepSeconds(1);
    EXPECT_TRUE(w.Shown("Game Over Panel"));
}

TEST(DirozLadder, ALostBarEndsTheClimbInOneDeathAndTheCountdownThenDoesNothing) {
    Ladder w;
    w.ToTheFirstBar();
    for (int i = 0; i < 4; ++i) w.Win(i);
    ASSERT_TRUE(w.Shown("Ladder Timing Bar 4"));
    w.Bar(4).maxFailedAttemptReached = true;
    w.Step();
    EXPECT_TRUE(w.ladder->climbOver());
    w.StepSeconds(3.1);
    EXPECT_TRUE(w.Shown("Game Over Panel"));
    // The log count is taken and the panel hidden by hand, so a second death would show twice
    // over: as a new log line and as the panel coming back.
    const int falls = w.CountLog("Game Over");
    w.Object("Game Over Panel").SetActive(false);
    // Longer than the 11 s the countdown needs, so its end surely falls inside this wait.
    w.StepSeconds(12);  // the countdown's end comes and goes
    EXPECT_FALSE(w.Shown("Game Over Panel")) << "she falls once";
    EXPECT_EQ(w.CountLog("Game Over"), falls);
}

TEST(DirozLadder, AFinishedClimbIsNeverKilledAndHandsOverToTheNextSceneByName) {
    Ladder w;
    // Values the hand-over must replace, so that 0 and true later prove the reset.
    w.data->RespawnPoint = 4;
    w.data->FaceRight = false;
    w.ToTheFirstBar();
    for (int i = 0; i < 4; ++i) w.Win(i);
    w.ladder->countDownTimer = 0.5f;  // the countdown runs out while she climbs the last step
    w.Bar(4).hasWon = true;
    ASSERT_TRUE(w.RunUntil([&] { return w.Shown("After The Climb Dialogue Panel"); }, 10));
    EXPECT_FALSE(w.Shown("Game Over Panel"));
    EXPECT_EQ(w.x(), w.Object("Ladder End").transform().position().x);
    EXPECT_FALSE(w.diroz->AnimBool("Shake"));
    EXPECT_FALSE(w.diroz->AnimBool("Crouch"));
    ASSERT_TRUE(w.FinishDialogue("After The Climb Dialogue Panel"));
    w.StepSeconds(1.1);
    EXPECT_TRUE(w.data->FaceRight);
    EXPECT_EQ(w.data->RespawnPoint, 0);
    EXPECT_EQ(w.data->CurrentSceneName, "Diroz Road") << "a save there records where the game stands";
    ASSERT_TRUE(w.RunUntil([&] { return w.ActiveScene() == "Diroz Road"; }, 3));
    // Counts the loads, because reaching the right scene would not reveal that it had been loaded
    // twice.
    EXPECT_EQ(std::count(w.loads().begin(), w.loads().end(), "Diroz Road"), 1);
}

TEST(DirozLadder, ALadderWithoutTimingBarsIsLoggedAndTheClimbEnds) {
    Ladder w;
    // The list is emptied before the opening dialogue ends, so the controller meets it when the
    // climb should start. It must log the problem and go on to the closing dialogue, or the player
    // would be stuck at the ladder's foot.
    w.ladder->movements.clear();
    ASSERT_TRUE(w.RunUntil([&] { return w.Shown("Before The Climb Dialogue Panel"); }, 3));
    ASSERT_TRUE(w.FinishDialogue("Before The Climb Dialogue Panel"));
    w.StepSeconds(3.1);
    EXPECT_TRUE(w.SawLog("no timing bars"));
    EXPECT_TRUE(w.ladder->climbOver());
    ASSERT_TRUE(w.RunUntil([&] { return w.Shown("After The Climb Dialogue Panel"); }, 10));
}

}  // namespace
