#pragma once

#include "engine/core/WorldModule.h"

namespace engine {

// Device services that need the world's end: the stored settings are
// written when the world ends normally (quit, the end of a timed run, the
// window closed), since the settings panel stores values without saving.
class PlatformModule : public WorldModule {
public:
    void OnShutdown(World& world) override;
};

}  // namespace engine
