#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

// Device vibration for scene events, called by authored bindings. None of
// them cancels a vibration under way.
class VibrationController : public engine::Component {
public:
    // Half a second at the middle strength.
    static constexpr int kVibrateMilliseconds = 500;
    static constexpr int kVibrateAmplitude = 127;

    void Vibrate();
    // The device's predefined effects.
    void Tick();
    void Click();
    void HeavyClick();
    void DoubleClick();

    static void Describe(engine::TypeBuilder<VibrationController>& t);
};

}  // namespace game
