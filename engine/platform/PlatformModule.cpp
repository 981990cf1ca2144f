/*
 * At shutdown, writes the world's stored settings to disk if any are waiting to be saved.
 */
#include "engine/platform/PlatformModule.h"

#include "engine/core/World.h"
#include "engine/platform/SettingsFile.h"

namespace engine {

void PlatformModule::OnShutdown(World& world) {
    SettingsFile& settings = world.Local<SettingsFile>();
    if (settings.dirty()) settings.Save();
}

}  // namespace engine
