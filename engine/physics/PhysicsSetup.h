#pragma once

#include <filesystem>

namespace engine {

class Registry;
class World;

// Registers the input and 2D physics types: Body2D, the colliders (whose
// authored sizes and points are checked when read), PhysicsPointerRaycaster
// and the Key, BodyConstraints and CapsuleDirection enumerations.
void RegisterInputAndPhysicsTypes(Registry& registry);

// Adds, in frame order, the input module (reading `scriptedInputFile` when
// given; a line that does not parse throws ScriptedInputError), the event
// system and the physics, and wires scripted taps on world objects to the
// main camera.
void InstallInputAndPhysics(World& world, const std::filesystem::path& scriptedInputFile);

}  // namespace engine
