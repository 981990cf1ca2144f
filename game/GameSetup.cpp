#include "game/GameSetup.h"

#include "engine/core/World.h"

namespace game {

void InstallGame(engine::World& world) { RegisterGameTypes(world.registry()); }

}  // namespace game
