// The timing bar: judging a tap, narrowing the red window, the final
// failure, the cancel flag, the seeded start of a moving window, jump
// tuning, and the taps that must not be judged twice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/player/InteractionController.h"
#include "game/player/SliderTimerController.h"
#include "game/player/SliderTimerTest.h"
#include "tests/game/player/InteractionTestWorld.h"
#include "tests/game/player/TimingBarFixture.h"

using engine::Vector2;
using interaction_test::CountingScript;
using interaction_test::InteractionWorld;
using timing_bar::Bar;

namespace {

// A press anywhere on the screen; the bar reads the raw press.
constexpr Vector2 kAnywhere{40, 40};

// A bar with a still cursor at `cursorX` over a 100-wide red window at 0,
// so a tap's result depends only on where the cursor stands.
struct StillBar : Bar {
    StillBar(InteractionWorld& w, float cursorX) : Bar(w) {
        controller->speed = 0;
        controller->cursorDefaultPos = {cursorX, 0};
        controller->maxFailedAttempts = 3;
        controller->widthReduction = 0.25f;
    }
};

}  // namespace

// Inside the window, both edges included, wins and runs the script once; a
// miss narrows the window by widthReduction of its width each time.
TEST(TimingBar, AHitOnTheEdgeWinsAndEachMissNarrowsTheWindow) {
    struct Row {
        float cursorX;
        bool wins;
    };
    for (const Row& row : {Row{0, true}, Row{50, true}, Row{-50, true}, Row{50.5f, false}, Row{-120, false}}) {
        SCOPED_TRACE(row.cursorX);
        InteractionWorld w;
        StillBar bar(w, row.cursorX);
        CountingScript& script = w.Script();
        bar.controller->postAction = &script;
        bar.object->SetActive(true);
        w.TapAt(kAnywhere);
        w.StepSeconds(0.6);
        EXPECT_EQ(bar.controller->hasWon, row.wins);
        EXPECT_EQ(script.runs, row.wins ? 1 : 0);
        EXPECT_FLOAT_EQ(bar.RedWidth(), row.wins ? 100 : 75);
        if (row.wins) continue;
        w.StepSeconds(0.6);
        w.TapAt(kAnywhere);
        w.StepSeconds(0.6);
        EXPECT_FLOAT_EQ(bar.RedWidth(), 56.25f);
        EXPECT_EQ(bar.controller->numberOfAttempts, 2);
    }
}

// The third of three misses runs the script, raises the failure and hides
// the bar; showing it again starts over at the authored width.
TEST(TimingBar, TheLastAllowedMissFailsAndHidesAndShowingAgainStartsOver) {
    InteractionWorld w;
    StillBar bar(w, 150);
    CountingScript& script = w.Script();
    bar.controller->postAction = &script;
    bar.object->SetActive(true);
    for (int miss = 1; miss <= 3; ++miss) {
        SCOPED_TRACE(miss);
        w.TapAt(kAnywhere);
        w.StepSeconds(1.1);
        EXPECT_EQ(bar.controller->numberOfAttempts, miss);
    }
    EXPECT_TRUE(bar.controller->maxFailedAttemptReached);
    EXPECT_EQ(script.runs, 1);
    EXPECT_FALSE(bar.object->activeSelf());

    bar.object->SetActive(true);
    EXPECT_FALSE(bar.controller->maxFailedAttemptReached);
    EXPECT_EQ(bar.controller->numberOfAttempts, 0);
    EXPECT_FLOAT_EQ(bar.RedWidth(), 100);
}

// The judgement comes `delay` after the tap with the cursor still moving,
// and a miss stops the cursor for the penalty; the same at every frame rate.
TEST(TimingBar, JudgementAndPenaltyTimesHoldAtEveryFrameRate) {
    for (double frame : {1.0 / 20, 1.0 / 60, 1.0 / 144}) {
        SCOPED_TRACE(frame);
        InteractionWorld w(frame);
        Bar bar(w);
        bar.controller->speed = 100;
        bar.controller->cursorDefaultPos = {-200, 0};
        bar.controller->maxFailedAttempts = 3;
        bar.object->SetActive(true);
        w.TapAt(kAnywhere);
        w.StepSeconds(0.45);
        EXPECT_EQ(bar.controller->numberOfAttempts, 0) << "not judged yet";
        EXPECT_TRUE(bar.controller->CanPatrol);
        w.StepSeconds(0.1);
        EXPECT_EQ(bar.controller->numberOfAttempts, 1) << "judged half a second after the tap";
        const float stoppedAt = bar.CursorX();
        w.StepSeconds(0.35);
        EXPECT_FLOAT_EQ(bar.CursorX(), stoppedAt) << "still for the penalty";
        w.StepSeconds(0.2);
        EXPECT_GT(bar.CursorX(), stoppedAt) << "moving again after it";
    }
}

// A double tap within the delay is judged once, and a tap after a win
// judges nothing: the script ran once per result.
TEST(TimingBar, NoSecondJudgementWhileOneIsPendingOrAfterTheWin) {
    InteractionWorld w;
    StillBar missBar(w, 150);
    missBar.object->SetActive(true);
    w.TapAt(kAnywhere);
    w.StepSeconds(0.1);
    w.TapAt(kAnywhere);
    w.StepSeconds(1.2);
    EXPECT_EQ(missBar.controller->numberOfAttempts, 1);
    missBar.object->SetActive(false);

    StillBar winBar(w, 0);
    CountingScript& script = w.Script();
    winBar.controller->postAction = &script;
    winBar.object->SetActive(true);
    w.TapAt(kAnywhere);
    w.StepSeconds(0.6);
    ASSERT_TRUE(winBar.controller->hasWon);
    w.TapAt(kAnywhere);
    w.StepSeconds(0.6);
    EXPECT_EQ(script.runs, 1);
    EXPECT_TRUE(winBar.controller->hasWon);
}

// The cancel flag hides a shown bar in its next frame and is cleared; a
// hidden bar leaves it set for whoever shows next.
TEST(TimingBar, TheCancelFlagHidesAShownBarAndWaitsOnAHiddenOne) {
    InteractionWorld w;
    Bar bar(w);
    w.data->cancelUIMechanics = true;
    w.Step();
    EXPECT_TRUE(w.data->cancelUIMechanics);
    bar.object->SetActive(true);
    w.Step();
    EXPECT_FALSE(bar.object->activeSelf());
    EXPECT_FALSE(w.data->cancelUIMechanics);
}

// A moving red window heads right first unless the draw at showing is 0.6
// or more; the draw is the world's seeded one.
TEST(TimingBar, TheSeededDrawSendsTheRedWindowLeftFourTimesInTen) {
    int left = 0;
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        InteractionWorld w;
        Bar bar(w);
        bar.controller->doesRedAreaMove = true;
        bar.controller->redAreaSpeed = 60;
        engine::Random expected(seed);
        const bool headsLeft = expected.Value() >= 0.6f;
        w.world().random().Seed(seed);
        bar.object->SetActive(true);
        w.Step(3);
        EXPECT_EQ(bar.RedX() < 0, headsLeft);
        left += headsLeft ? 1 : 0;
    }
    EXPECT_GT(left, 0);
    EXPECT_LT(left, 12);
}

// SetProperties and a linked jump's tuning replace the authored speed and
// window width; the jump's speed carries the outfit factor and is taken
// at every showing without compounding.
TEST(TimingBar, JumpTuningReplacesTheAuthoredSpeedAndWidth) {
    InteractionWorld w;
    Bar bar(w);
    bar.controller->SetProperties(game::JumpProperties{40, 120, false});
    EXPECT_FLOAT_EQ(bar.controller->speed, 120);
    EXPECT_FLOAT_EQ(bar.controller->RedWidthDefault, 40);
    EXPECT_FLOAT_EQ(bar.RedWidth(), 40) << "at once";

    game::InteractionController& jump = w.Object(game::InteractionType::Riddle);
    jump.isJumping = true;
    jump.jumpProperties = {30, 90, true};
    bar.controller->jumpInteraction = &jump;
    for (int showing = 0; showing < 2; ++showing) {
        bar.object->SetActive(true);
        EXPECT_FLOAT_EQ(bar.controller->speed, 90);
        EXPECT_FLOAT_EQ(bar.RedWidth(), 30);
        bar.object->SetActive(false);
    }
    jump.jumpProperties.useThisProperties = false;
    bar.controller->speed = 50;
    bar.object->SetActive(true);
    EXPECT_FLOAT_EQ(bar.controller->speed, 50) << "a jump without its own tuning leaves the bar's";
}

// The tuning panel: it stops the bar and shows its values when created,
// writes each slider into its label and into the bar, shows the result,
// and restarts the bar.
TEST(TimingBar, TheTuningPanelWritesItsSlidersIntoTheBarAndShowsTheResult) {
    InteractionWorld w;
    Bar bar(w);
    bar.controller->speed = 120;
    bar.controller->widthReduction = 0.25f;
    bar.object->SetActive(true);
    engine::GameObject* panel = engine::GameObject::Create("Tuning");
    panel->SetActive(false);
    auto slider = [&](const char* name) {
        auto* s = engine::GameObject::Create(name)->AddComponent<engine::Slider>();
        s->SetMaxValue(500);
        return s;
    };
    auto label = [](const char* name) { return engine::GameObject::Create(name)->AddComponent<engine::Text>(); };
    auto* tuning = panel->AddComponent<game::SliderTimerTest>();
    tuning->sliderTimerController = bar.controller;
    tuning->SpeedSlider = slider("Speed");
    tuning->RedBoxSlider = slider("Red Box");
    tuning->PauseDelaySlider = slider("Pause");
    tuning->WidthReductionSlider = slider("Reduction");
    tuning->Result = label("Result");
    tuning->SpeedValue = label("Speed Value");
    tuning->RedBoxValue = label("Red Box Value");
    tuning->WidthReduction = label("Reduction Value");
    panel->SetActive(true);
    EXPECT_FALSE(bar.controller->enabled());
    EXPECT_FLOAT_EQ(tuning->SpeedSlider->value(), 120);
    EXPECT_FLOAT_EQ(tuning->RedBoxSlider->value(), 100);
    EXPECT_FLOAT_EQ(tuning->PauseDelaySlider->value(), 0.5f);
    EXPECT_EQ(tuning->WidthReduction->text, "0.25");

    tuning->SpeedSlider->SetValue(80);
    tuning->OnSpeedChange();
    tuning->RedBoxSlider->SetValue(60);
    tuning->OnRexBoxChange();
    EXPECT_FLOAT_EQ(bar.controller->speed, 80);
    EXPECT_EQ(tuning->SpeedValue->text, "80");
    EXPECT_FLOAT_EQ(bar.RedWidth(), 60);
    w.Step();
    EXPECT_EQ(tuning->Result->text, "Result: lose!");

    tuning->RestartSlider();
    EXPECT_TRUE(bar.controller->enabled());
    bar.controller->hasWon = true;
    w.Step();
    EXPECT_EQ(tuning->Result->text, "Result: win!");
}
