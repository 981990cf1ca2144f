/*
 * Switches between the main menu and the mini game by loading the other scene directly, through
 * two methods registered by name, with no fade and nothing saved first.
 */
#include "game/frontend/MiniGameLoader.h"

#include "engine/assets/SceneSystem.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {

void MiniGameLoader::OpenMiniGame() { engine::SceneManager::LoadScene(kMiniGameScene); }

void MiniGameLoader::BackToMainMenu() { engine::SceneManager::LoadScene(kMainMenuScene); }

void MiniGameLoader::Describe(engine::TypeBuilder<MiniGameLoader>& t) {
    t.Base<engine::Component>();
    t.Method("OpenMiniGame", &MiniGameLoader::OpenMiniGame);
    t.Method("BackToMainMenu", &MiniGameLoader::BackToMainMenu);
}

}  // namespace game
