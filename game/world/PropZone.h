#pragma once

#include "engine/core/Ref.h"

namespace engine {
class Collider;
class GameObject;
class PhysicsPointerRaycaster;
}  // namespace engine

namespace game {

// What the props the hero taps directly share: who counts as the hero in
// their zones, the camera's pointer raycaster that lets taps reach their
// colliders, and the solid colliders that make an item inside tappable.
struct PropZone {
    // The entering collider's object is tagged "Player".
    static bool IsPlayerTagged(const engine::Collider& other);
    // The entering collider's object carries the hero's PlayerController.
    static bool CarriesPlayerController(const engine::Collider& other);
    // Switches the raycaster on when it is off; a missing one is skipped.
    static void EnableRaycaster(const engine::Ref<engine::PhysicsPointerRaycaster>& raycaster);
    // Every non-trigger box collider of the object on or off.
    static void SetSolidBoxColliders(engine::GameObject& object, bool enabled);
    // A door's two looks: `shown` on, `hidden` off; missing ones are skipped.
    static void SwapLooks(const engine::Ref<engine::GameObject>& shown, const engine::Ref<engine::GameObject>& hidden);
};

}  // namespace game
