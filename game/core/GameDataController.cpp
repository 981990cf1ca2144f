/*
 * Logs the respawn point held by the game state on creation, and remembers one controller per
 * world in world-local storage that the static accessor reads back.
 */
#include "game/core/GameDataController.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "game/core/GameData.h"

namespace game {

using namespace engine;

namespace {

struct HeldController {
    Ref<GameDataController> instance;
};

}  // namespace

GameDataController* GameDataController::Instance() {
    World* world = World::Current();
    return world ? world->Local<HeldController>().instance.get() : nullptr;
}

void GameDataController::OnCreated() { Log::Info("RespawnPoint: ", GameData::GetInstance()->RespawnPoint); }

void GameDataController::OnEnable() {
    Ref<GameDataController>& held = World::Current()->Local<HeldController>().instance;
    // A controller enabled while the slot is taken leaves it alone.
    if (!held) held = this;
}

}  // namespace game
