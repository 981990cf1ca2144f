#pragma once

namespace engine {

class Registry;
class World;

// Registers VideoClip and VideoPlayer.
void RegisterPlatformTypes(Registry& registry);

// Adds the platform module (settings saved at the world's end) and, with a
// window (`headless` false), opens web links through SDL; headless, links
// are only logged.
void InstallPlatform(World& world, bool headless);

}  // namespace engine
