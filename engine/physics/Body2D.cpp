/*
 * Registers the body's five editable fields and passes its enable, disable and destroy events to
 * the current physics world; without a current world the events do nothing.
 */
#include "engine/physics/Body2D.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

void Body2D::Describe(TypeBuilder<Body2D>& t) {
    t.Base<Component>();
    t.Field("isKinematic", &Body2D::isKinematic);
    t.Field("velocity", &Body2D::velocity);
    t.Field("angularVelocity", &Body2D::angularVelocity);
    t.Field("gravityScale", &Body2D::gravityScale);
    t.Field("constraints", &Body2D::constraints);
}

void Body2D::OnEnable() {
    if (PhysicsWorld* physics = PhysicsWorld::Current()) physics->BodyEnabled(*this);
}

void Body2D::OnDisable() {
    if (PhysicsWorld* physics = PhysicsWorld::Current()) physics->BodyDisabled(*this);
}

// Repeats the call of OnDisable, so BodyDisabled runs twice if both events arrive.
void Body2D::OnDestroy() {
    if (PhysicsWorld* physics = PhysicsWorld::Current()) physics->BodyDisabled(*this);
}

}  // namespace engine
