/*
 * Polls two keys each frame; when both are pressed in one frame, the save call runs before the
 * load.
 */
#include "game/core/ManualSaveGame.h"

#include "engine/input/Input.h"
#include "game/core/GameData.h"

namespace game {

using namespace engine;

void ManualSaveGame::OnFrame() {
    if (Input::KeyPressed(Key::S)) GameData::SaveGame();
    if (Input::KeyPressed(Key::Space))
        GameData::GetInstance()->LoadFromGameDataBinary(SaveAndLoadSystem::LoadGame().get());
}

}  // namespace game
