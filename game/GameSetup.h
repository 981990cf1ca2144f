#pragma once

namespace engine {
class World;
class Registry;
}  // namespace engine

namespace game {

// Registers every game type with the registry (game/GameTypes.cpp).
void RegisterGameTypes(engine::Registry& registry);
// Registers the game's types and start-up hooks with a world.
void InstallGame(engine::World& world);

}  // namespace game
