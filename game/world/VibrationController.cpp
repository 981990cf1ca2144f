/*
 * Hands each call straight to the engine: Vibrate passes its own length and strength, the other
 * four a predefined effect. The component keeps no state, so the calls need no order.
 */
#include "game/world/VibrationController.h"

#include "engine/platform/Vibration.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {

void VibrationController::Vibrate() { engine::Vibration::Vibrate(kVibrateMilliseconds, kVibrateAmplitude); }
void VibrationController::Tick() { engine::Vibration::Play(engine::VibrationEffect::Tick); }
void VibrationController::Click() { engine::Vibration::Play(engine::VibrationEffect::Click); }
void VibrationController::HeavyClick() { engine::Vibration::Play(engine::VibrationEffect::HeavyClick); }
void VibrationController::DoubleClick() { engine::Vibration::Play(engine::VibrationEffect::DoubleClick); }

void VibrationController::Describe(engine::TypeBuilder<VibrationController>& t) {
    t.Base<engine::Component>();
    // The registered names are plain strings, so renaming a C++ method does not change the name it
    // is registered under.
    t.Method("Vibrate", &VibrationController::Vibrate);
    t.Method("Tick", &VibrationController::Tick);
    t.Method("Click", &VibrationController::Click);
    t.Method("HeavyClick", &VibrationController::HeavyClick);
    t.Method("DoubleClick", &VibrationController::DoubleClick);
}

}  // namespace game
