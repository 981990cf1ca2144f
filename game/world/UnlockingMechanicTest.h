#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Slider;
class Text;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class UnlockingMechanicController;

// A tuning panel for the marker game: a slider that sets the marker's speed
// (stopping the game while it is tuned), the value shown beside it, and
// buttons that start the game again and restart it.
class UnlockingMechanicTest : public engine::Component {
public:
    // Shows the speed last chosen.
    engine::Ref<engine::Text> SpeedValue;
    // Chooses the speed, in degrees per second.
    engine::Ref<engine::Slider> SpeedSlider;
    // The game tuned.
    engine::Ref<UnlockingMechanicController> controller;

    // Enables the game again and clears its done flag.
    void StartAgain();
    // Restarts the game (UnlockingMechanicController::Restart).
    void Restart();

    // The slider shows the game's speed, and listens for changes.
    void OnCreated() override;

    static void Describe(engine::TypeBuilder<UnlockingMechanicTest>& t);

private:
    void SpeedChanged(float value);
};

}  // namespace game
