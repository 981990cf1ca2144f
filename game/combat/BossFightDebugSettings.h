#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/OnceWarnings.h"

namespace engine {
class Slider;
class Text;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class AimController;
class InventoryController;
class RovadController;
class SliderTimerController;

// A developer panel that tunes the boss fight while it runs: the gun's
// capacity, pool and ranges, the grab bar's red area and speed, and the
// chaser's walking speed. While it shows, the chaser is held and the bar
// waits; SaveAndClose lets both go.
class BossFightDebugSettings : public engine::Component {
public:
    engine::Ref<engine::Slider> RovadWalkSpeedSlider;
    engine::Ref<engine::Text> RovadWalkSpeedText;
    engine::Ref<engine::Slider> GrabRedAreaSlider;
    engine::Ref<engine::Text> GrabRedAreaText;
    engine::Ref<engine::Slider> GrabRedSpeedSlider;
    engine::Ref<engine::Text> GrabRedSpeedText;
    engine::Ref<engine::Slider> AmmoSlider;
    engine::Ref<engine::Text> AmmoText;
    engine::Ref<engine::Slider> GunCapacitySlider;
    engine::Ref<engine::Text> GunCapacityText;
    engine::Ref<engine::Slider> GunRangeGreenSlider;
    engine::Ref<engine::Text> GunRangeGreenText;
    engine::Ref<engine::Slider> GunLaserRedSlider;
    engine::Ref<engine::Text> GunLaserRedText;
    engine::Ref<AimController> aimController;
    engine::Ref<SliderTimerController> sliderTimerController;
    engine::Ref<RovadController> rovad;
    // Found on the panel's first frame.
    engine::Ref<InventoryController> inventory;

    void SaveAndClose();

    void OnEnable() override;
    void OnFrame() override;

    static void Describe(engine::TypeBuilder<BossFightDebugSettings>& t);

private:
    bool firstFrameDone_ = false;
    OnceWarnings warnings_;
};

}  // namespace game
