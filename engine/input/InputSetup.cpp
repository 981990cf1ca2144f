/*
 * Puts the input module and then the event system into a world, and hands the Key enumeration to
 * the registry.
 */
#include "engine/input/InputSetup.h"

#include "engine/core/World.h"
#include "engine/input/EventSystem.h"
#include "engine/input/InputModule.h"
#include "engine/input/Key.h"

namespace engine {

void RegisterInputTypes(Registry& registry) { RegisterKeyEnum(registry); }

void InstallInput(World& world, const std::filesystem::path& scriptedInputFile) {
    world.AddModule<InputModule>(scriptedInputFile);
    world.AddModule<EventSystem>();
}

}  // namespace engine
