/*
 * Connects four sliders and their labels to a timing bar, so its tuning can be changed while the
 * scene runs. Creation stops the bar and copies its present tuning into the sliders; after that a
 * changed slider passes its value through Take into its label and the bar. A change also stops the
 * bar, and it stays stopped until RestartSlider enables it. Without a bar the handlers do nothing.
 */
#include "game/player/SliderTimerTest.h"

#include "engine/core/Mathf.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/player/SliderTimerController.h"

namespace game {
namespace {

// The slider's value, written into its label; 0 without a slider.
float Take(const engine::Ref<engine::Slider>& slider, const engine::Ref<engine::Text>& label) {
    // A missing slider yields 0, and that 0 still goes to the label and, through the caller, into
    // the bar.
    const float value = slider ? slider->value() : 0;
    if (engine::Text* text = label.get()) text->SetText(engine::Mathf::ShortestDecimal(value));
    return value;
}

}  // namespace

void SliderTimerTest::OnCreated() {
    SliderTimerController* bar = sliderTimerController.get();
    if (!bar) return;
    bar->SetEnabled(false);
    if (engine::Slider* s = SpeedSlider.get()) s->SetValue(bar->speed);
    // Read from the window itself, because misses narrow the window and RedWidth is only a copy
    // taken at certain moments.
    if (engine::Slider* s = RedBoxSlider.get()) s->SetValue(bar->RedAreaWidth());
    if (engine::Slider* s = PauseDelaySlider.get()) s->SetValue(bar->delay);
    if (engine::Slider* s = WidthReductionSlider.get()) s->SetValue(bar->widthReduction);
    if (engine::Text* label = WidthReduction.get()) label->SetText(engine::Mathf::ShortestDecimal(bar->widthReduction));
}

void SliderTimerTest::OnFrame() {
    SliderTimerController* bar = sliderTimerController.get();
    if (!bar) return;
    // There is no third text: the label also reads "lose" before the first tap, since hasWon
    // starts out false.
    if (engine::Text* result = Result.get()) result->SetText(bar->hasWon ? "Result: win!" : "Result: lose!");
    // After a loss the slider follows the narrowed window, but only while the bar is stopped.
    if (!bar->hasWon && !bar->enabled())
        if (engine::Slider* s = RedBoxSlider.get()) s->SetValue(bar->RedAreaWidth());
}

void SliderTimerTest::OnSpeedChange() {
    if (SliderTimerController* bar = sliderTimerController.get()) {
        bar->SetEnabled(false);
        bar->speed = Take(SpeedSlider, SpeedValue);
    }
}

void SliderTimerTest::OnRexBoxChange() {
    if (SliderTimerController* bar = sliderTimerController.get()) {
        bar->SetEnabled(false);
        bar->SetRedWidth(Take(RedBoxSlider, RedBoxValue));
    }
}

void SliderTimerTest::OnPauseDelayChange() {
    if (SliderTimerController* bar = sliderTimerController.get()) {
        bar->SetEnabled(false);
        bar->delay = Take(PauseDelaySlider, PauseDelay);
    }
}

void SliderTimerTest::OnWidthReductionChange() {
    if (SliderTimerController* bar = sliderTimerController.get()) {
        bar->SetEnabled(false);
        bar->widthReduction = Take(WidthReductionSlider, WidthReduction);
    }
}

void SliderTimerTest::RestartSlider() {
    if (SliderTimerController* bar = sliderTimerController.get()) {
        // CanPatrol is set after enabling, so it ends up true whatever enabling the bar did to it.
        bar->SetEnabled(true);
        bar->CanPatrol = true;
    }
}

void SliderTimerTest::Describe(engine::TypeBuilder<SliderTimerTest>& t) {
    t.Base<engine::Component>();
    t.Field("Result", &SliderTimerTest::Result);
    t.Field("SpeedValue", &SliderTimerTest::SpeedValue);
    t.Field("RedBoxValue", &SliderTimerTest::RedBoxValue);
    t.Field("PauseDelay", &SliderTimerTest::PauseDelay);
    t.Field("WidthReduction", &SliderTimerTest::WidthReduction);
    t.Field("SpeedSlider", &SliderTimerTest::SpeedSlider);
    t.Field("RedBoxSlider", &SliderTimerTest::RedBoxSlider);
    t.Field("PauseDelaySlider", &SliderTimerTest::PauseDelaySlider);
    t.Field("WidthReductionSlider", &SliderTimerTest::WidthReductionSlider);
    t.Field("sliderTimerController", &SliderTimerTest::sliderTimerController);
    // The handlers are registered by name because no C++ code here calls them; a renamed string
    // would break whatever refers to it.
    t.Method("OnSpeedChange", &SliderTimerTest::OnSpeedChange);
    t.Method("OnRexBoxChange", &SliderTimerTest::OnRexBoxChange);
    t.Method("OnPauseDelayChange", &SliderTimerTest::OnPauseDelayChange);
    t.Method("OnWidthReductionChange", &SliderTimerTest::OnWidthReductionChange);
    t.Method("RestartSlider", &SliderTimerTest::RestartSlider);
}

}  // namespace game
