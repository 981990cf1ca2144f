#include "game/GameSetup.h"

#include "engine/core/World.h"
#include "game/services/NotificationManager.h"

namespace game {

void InstallGame(engine::World& world) {
    RegisterGameTypes(world.registry());
    world.AddStartupHook([](engine::World&) { NotificationManager::InitializeOnLoad(); });
}

}  // namespace game
