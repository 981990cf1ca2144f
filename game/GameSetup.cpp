#include "game/GameSetup.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Prefab.h"
#include "engine/core/World.h"
#include "game/core/GameData.h"
#include "game/frontend/StoredSettings.h"
#include "game/services/NotificationManager.h"

namespace game {

void InstallGame(engine::World& world) {
    RegisterGameTypes(world.registry());
    // Loaded by name when first needed; the game cannot go on without them,
    // so the check at start asks for them.
    world.assets().Require<GameData>("resources/GameData", "GameData");
    world.assets().Require<engine::Prefab>("resources/LetterBox", "prefab");
    world.AddStartupHook([](engine::World&) { NotificationManager::InitializeOnLoad(); });
    world.AddStartupHook([](engine::World& w) { StoredSettings::ApplyAtStartUp(w); });
}

}  // namespace game
