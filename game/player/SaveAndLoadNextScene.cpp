/*
 * Two scene changes driven by GameData: one records a new destination, saves and loads it
 * directly, the other goes to the recorded scene through a fade.
 */
#include "game/player/SaveAndLoadNextScene.h"

#include "engine/assets/SceneSystem.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameData.h"
#include "game/story/common/FadeOutAndLoad.h"

namespace game {

using namespace engine;

void SaveAndLoadNextScene::Describe(TypeBuilder<SaveAndLoadNextScene>& t) {
    t.Base<Component>();
    t.Field("nextSceneName", &SaveAndLoadNextScene::nextSceneName);
    t.Method("SaveAndLoad", &SaveAndLoadNextScene::SaveAndLoad);
    t.Method("LoadCurrentSavedScene", &SaveAndLoadNextScene::LoadCurrentSavedScene);
}

void SaveAndLoadNextScene::SaveAndLoad() {
    GameData& data = *GameData::GetInstance();
    // These three fields must be set before SaveGame, or the save would still name the old scene
    // and respawn point.
    data.CurrentSceneName = nextSceneName;
    data.RespawnPoint = 0;
    data.FaceRight = true;
    SaveAndLoadSystem::SaveGame(data);
    SceneManager::LoadScene(nextSceneName);
}

void SaveAndLoadNextScene::LoadCurrentSavedScene() {
    StartRoutine(FadeOutAndLoad(*this, GameData::GetInstance()->CurrentSceneName, kFadeOutSeconds,
                                WithoutFader::LoadAtOnce));
}

}  // namespace game
