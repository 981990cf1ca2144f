/*
 * Reports a collider's life cycle to the current physics world and finds the body it moves with.
 * Without a current world the three hooks do nothing.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/PhysicsRecords.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

void Collider::Describe(TypeBuilder<Collider>& t) {
    t.Base<Component>();
    t.Field("isTrigger", &Collider::isTrigger);
    t.Field("offset", &Collider::offset);
}

Body2D* Collider::attachedBody() const {
    // While it takes part, its record knows (and is quicker to ask).
    if (record_) return record_->body->owner;
    // Without a record the hierarchy is searched anew, so a disabled collider still finds its
    // body.
    return gameObject().GetComponentInParent<Body2D>();
}

void Collider::OnEnable() {
    if (PhysicsWorld* physics = PhysicsWorld::Current()) physics->ColliderEnabled(*this);
}

void Collider::OnDisable() {
    if (PhysicsWorld* physics = PhysicsWorld::Current()) physics->ColliderDisabled(*this);
}

// Withdraws it as OnDisable does, so ColliderDisabled must accept a collider that has already
// left.
void Collider::OnDestroy() {
    if (PhysicsWorld* physics = PhysicsWorld::Current()) physics->ColliderDisabled(*this);
}

}  // namespace engine
