/*
 * Finds the object under the pointer on each update, compares it with the one remembered from the
 * update before, and sends the differences through the dispatch. Two references carry the state
 * between updates: one for hovering and one for the press, so a release can reach an object the
 * pointer has already left.
 */
#include "engine/physics/PointerOverTracker.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/InputState.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactDispatch.h"
#include "engine/physics/PhysicsSpace.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {
constexpr int kIgnoreRaycastLayer = 2;
}

void PointerOverTracker::Update(World& world, PhysicsSpace& space, ContactDispatch& dispatch) {
    const InputState& input = world.Local<InputState>();
    if (!input.pointerSeen()) return;
    GameObject* target = nullptr;
    // With no main camera the target stays null, so an object hovered before still gets its Exit.
    if (Camera* camera = Camera::Main()) {
        Vector3 at = camera->ScreenToWorldPoint(Vector3(input.pointerPosition()));
        LayerMask mask{camera->cullingMask.value & ~(1u << kIgnoreRaycastLayer)};
        std::vector<Collider*> under = space.OverlapPointAll({at.x, at.y}, mask);
        if (!under.empty()) {
            Body2D* body = under.front()->attachedBody();
            target = body ? &body->gameObject() : &under.front()->gameObject();
        }
    }
    using K = ContactDispatch::PointerOver;
    // The new target is stored before either hook is sent, and Exit goes out before Enter.
    if (target != over_.get()) {
        Ref<GameObject> left = over_;
        over_ = target;
        if (GameObject* o = left.get()) dispatch.SendPointerOver(*o, K::Exit);
        if (target) dispatch.SendPointerOver(*target, K::Enter);
    }
    if (input.ButtonPressed(0) && target) {
        pressed_ = target;
        dispatch.SendPointerOver(*target, K::Pressed);
    }
    // Tested after the press, so a press and release seen in one update send Pressed, then
    // Released.
    if (input.ButtonReleased(0)) {
        Ref<GameObject> was = pressed_;
        pressed_ = nullptr;
        if (GameObject* o = was.get()) dispatch.SendPointerOver(*o, K::Released);
    }
}

}  // namespace engine
