#pragma once

#include "engine/core/Ref.h"

namespace engine {

class ContactDispatch;
class GameObject;
class PhysicsSpace;
class World;

// The colliders' pointer-over hooks: each frame the primary pointer is put
// through the main camera and the collider under it (solid before trigger,
// on the camera's layers but "Ignore Raycast") is its target — the object of
// the collider's body when it has one. Entering and leaving a target give
// OnPointerOverEnter and OnPointerOverExit; a press over it
// OnPointerPressedOver, and the release that follows OnPointerReleasedOver
// to the pressed target, wherever the pointer then is.
class PointerOverTracker {
public:
    void Update(World& world, PhysicsSpace& space, ContactDispatch& dispatch);

private:
    Ref<GameObject> over_;
    Ref<GameObject> pressed_;
};

}  // namespace engine
