#include "game/frontend/MainMenuController.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Device.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameData.h"
#include "game/core/SaveAndLoadSystem.h"
#include "game/services/NotificationManager.h"
#include "game/story/common/FadeOutAndLoad.h"

namespace game {

using namespace engine;

void MainMenuController::Describe(TypeBuilder<MainMenuController>& t) {
    t.Base<Component>();
    t.Field("newStartButton", &MainMenuController::newStartButton);
    t.Field("startButton", &MainMenuController::startButton);
    t.Field("selected", &MainMenuController::selected);
    t.Method("LoadGame", &MainMenuController::LoadGame);
    t.Method("StartGameForFirstTime", &MainMenuController::StartGameForFirstTime);
    t.Method("NewGameOK", &MainMenuController::NewGameOK);
    t.Method("NewGame", &MainMenuController::NewGame);
    t.Method("OpenLink", &MainMenuController::OpenLink);
}

void MainMenuController::OnCreated() {
    const LoadResult save = SaveAndLoadSystem::LoadGame();
    // A damaged file must not leave the menu without a way into the game:
    // it counts as no save, and the new game's save keeps it aside.
    if (save.state == SaveFileState::Unreadable)
        Log::Warning("main menu: the save file does not read, offering a new game (", save.error, ")");
    const bool canContinue = save.state == SaveFileState::Readable;
    if (GameObject* button = newStartButton.get()) button->SetActive(!canContinue);
    else Log::Warning("main menu: no first-start button");
    if (GameObject* button = startButton.get()) button->SetActive(canContinue);
    else Log::Warning("main menu: no Continue button");
}

void MainMenuController::LoadGame() {
    if (selected) return;
    selected = true;
    GameData& data = *GameData::GetInstance();
    const LoadResult save = SaveAndLoadSystem::LoadGame();
    if (save.record) {
        const std::string& scene = save.record->CurrentSceneName;
        if (World::Current()->assets().BuildIndexOf(scene) < 0) {
            Log::Error("main menu: the save names the scene \"", scene,
                       "\", which is not in the build list; staying on the menu");
            StayOnTheMenu(kContinueRefusedMessage);
            return;
        }
        data.LoadFromGameDataBinary(save.get());
    } else {
        // The file went missing or was damaged since the menu opened: a new game.
        const SaveResult saved = SaveAndLoadSystem::SaveGame(data.ResetGameData());
        if (!saved) {
            OnNewGameNotSaved(saved);
            return;
        }
    }
    StartRoutine(FadeOutAndLoad(*this, data.CurrentSceneName, kFadeOutSeconds));
}

void MainMenuController::StartGameForFirstTime() { StartRoutine(StartNewGame()); }

void MainMenuController::NewGameOK() {
    if (selected) return;
    selected = true;
    StartRoutine(StartNewGame());
}

void MainMenuController::NewGame() {}

void MainMenuController::OpenLink(std::string url) { Device::OpenURL(url); }

Routine MainMenuController::StartNewGame() {
    const SaveResult saved = SaveAndLoadSystem::SaveGame(GameData::GetInstance()->ResetGameData());
    if (!saved) {
        OnNewGameNotSaved(saved);
        co_return;
    }
    // The save just succeeded and set the saved-marker, so this wait ends
    // in the next frame. When the player tapped twice, the first new game
    // may have cleared the marker already; the second then waits until the
    // first one's scene load ends this scene.
    co_await WaitUntil([] { return GameData::GetInstance()->reset; });
    GameData::GetInstance()->reset = false;
    co_await FadeOutAndLoad(*this, kNewGameScene, kFadeOutSeconds);
}

void MainMenuController::OnNewGameNotSaved(const SaveResult& result) {
    Log::Error("main menu: the new game could not be saved, staying on the menu: ", result.error);
    StayOnTheMenu(kSaveFailedMessage);
}

void MainMenuController::StayOnTheMenu(const char* message) {
    selected = false;
    if (NotificationManager* popups = NotificationManager::Instance())
        popups->ShowAlertDialog(message, {}, true, PopUpIconMode::failed);
    else
        Log::Warning("main menu: no pop-up service to tell the player");
}

}  // namespace game
