/*
 * Finds the 2D colliders under a screen position for the event system. Enabling registers the
 * component with the current event system; Raycast then turns the position into a world point
 * through the camera on the same object and lists the colliders there.
 */
#include "engine/physics/PhysicsPointerRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSpace.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"

namespace engine {

void PhysicsPointerRaycaster::Describe(TypeBuilder<PhysicsPointerRaycaster>& t) {
    t.Base<Component>();
    t.Field("eventMask", &PhysicsPointerRaycaster::eventMask);
}

bool PhysicsPointerRaycaster::RaycastActive() const { return isActiveAndEnabled() && GetComponent<Camera>(); }

void PhysicsPointerRaycaster::Raycast(Vector2 screenPosition, std::vector<PointerHit>& out) {
    Camera* camera = GetComponent<Camera>();
    PhysicsWorld* physics = PhysicsWorld::Current();
    if (!camera || !physics) return;
    physics->Flush();
    Vector3 at = camera->ScreenToWorldPoint(Vector3(screenPosition));
    // A layer must be in both masks: 0b0110 and 0b0011 leave 0b0010.
    LayerMask mask{eventMask.value & camera->cullingMask.value};
    float order = 0;
    // The last value counts 0, 1, 2 to record the query's order; z comes from the collider's
    // transform, as the query is flat.
    for (Collider* c : physics->worldSpace().OverlapPointAll({at.x, at.y}, mask))
        out.push_back({&c->gameObject(), Vector3(at.x, at.y, c->transform().position().z), order++});
}

void PhysicsPointerRaycaster::OnEnable() {
    if (EventSystem* events = EventSystem::Current()) events->Register(this);
}

void PhysicsPointerRaycaster::OnDisable() {
    if (EventSystem* events = EventSystem::Current()) events->Unregister(this);
}

void PhysicsPointerRaycaster::OnDestroy() { OnDisable(); }

}  // namespace engine
