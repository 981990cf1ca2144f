#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Slider;
class Text;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class SliderTimerController;

// A tuning panel for trying the timing bar: four sliders set its cursor
// speed, red-window width, judgement delay and narrowing per miss, a label
// shows the last result, and a restart control starts it again.
class SliderTimerTest : public engine::Component {
public:
    // ---- Fields, in the authored order ----
    engine::Ref<engine::Text> Result;
    engine::Ref<engine::Text> SpeedValue;
    engine::Ref<engine::Text> RedBoxValue;
    engine::Ref<engine::Text> PauseDelay;
    engine::Ref<engine::Text> WidthReduction;
    engine::Ref<engine::Slider> SpeedSlider;
    engine::Ref<engine::Slider> RedBoxSlider;
    engine::Ref<engine::Slider> PauseDelaySlider;
    engine::Ref<engine::Slider> WidthReductionSlider;
    // The bar under test.
    engine::Ref<SliderTimerController> sliderTimerController;

    // Each stops the bar and writes its slider's value into its label and into the bar.
    void OnSpeedChange();
    void OnRexBoxChange();
    void OnPauseDelayChange();
    void OnWidthReductionChange();
    // Starts the bar again.
    void RestartSlider();

    void OnCreated() override;
    void OnFrame() override;

    static void Describe(engine::TypeBuilder<SliderTimerTest>& t);
};

}  // namespace game
