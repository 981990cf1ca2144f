#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class Button;
class Collider;
class Image;
class Sprite;
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

// The fan: speeds up to its top speed while on, slows to a stop while off
// (coolDown), and turns its blades by both; the blades drawn in the scene
// copy this one. The instance that drives the panel also keeps the switch's
// cool-down between presses.
class FanBladeRotationController : public engine::Component {
public:
    float maxRotationSpeed = 70;
    // Degrees per unit of speed per second.
    float rotationSpeed = 10;
    // Speed gained or lost per second.
    float acceleration = 1;
    float currentSpeed = 0;
    // Switched off and slowing.
    bool coolDown = false;
    engine::Ref<engine::Button> turnOnOffButton;
    float timeBetweenClicks = 3;
    // Its fill shows the cool-down between presses.
    engine::Ref<engine::Image> canClickTimer;
    engine::AssetRef<engine::Sprite> switchSpriteOn;
    engine::AssetRef<engine::Sprite> switchSpriteOff;
    // This instance drives the panel.
    bool isForCanvas = false;
    engine::Ref<engine::Transform> sceneFanblades;
    // The marker (an object with a circle collider) lies in the blade's trigger.
    bool isInTrigger = false;
    bool canClick = true;
    // Optional; the loop's parent carries the bool "Switch".
    engine::Ref<engine::AudioSource> sfxTurnOff;
    engine::Ref<engine::AudioSource> sfxLoop;
    bool switchStatus = true;
    float timer = 0;

    // The switch button.
    void TurnOnOff();

    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    static void Describe(engine::TypeBuilder<FanBladeRotationController>& t);

private:
    double speed_ = 0;
};

}  // namespace game
