#pragma once

#include <filesystem>

namespace engine {

class Registry;
class World;

// Registers the input types: the Key enumeration.
void RegisterInputTypes(Registry& registry);

// Adds the input module (reading `scriptedInputFile` when given; a line
// that does not parse throws ScriptedInputError) and the event system.
void InstallInput(World& world, const std::filesystem::path& scriptedInputFile);

}  // namespace engine
