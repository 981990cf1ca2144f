#pragma once

namespace engine {

class Registry;
class World;

// Registers the 2D physics types: Body2D, the colliders (whose authored
// sizes and points are checked when read), PhysicsPointerRaycaster and the
// BodyConstraints and CapsuleDirection enumerations.
void RegisterPhysicsTypes(Registry& registry);

// Adds the physics module.
void InstallPhysics(World& world);

}  // namespace engine
