/*
 * Carries out the panel's two button actions: deactivating its own object, or loading a scene by
 * name.
 */
#include "game/core/InventoryUIController.h"

#include "engine/assets/SceneSystem.h"
#include "engine/core/GameObject.h"

namespace game {

void InventoryUIController::BackToGame() { gameObject().SetActive(false); }

void InventoryUIController::BackToMainMenu() { engine::SceneManager::LoadScene("MainMenu"); }

}  // namespace game
