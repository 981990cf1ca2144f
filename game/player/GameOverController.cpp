/*
 * Runs the game-over screen, from silencing the scene to a retry or the main menu. The dying
 * player's details are copied in first through SetPlayer or SetPlayerDeathInfo; OnFrame then
 * notices the open panel and swaps the scene's sound for the game-over music. The Retry overloads
 * go through PrepareRetry, which writes those details to GameData before the load, and they share
 * with Quit a flag that lets only the first click act.
 */
#include "game/player/GameOverController.h"

#include "engine/assets/SceneSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameData.h"
#include "game/player/PlayerController.h"

namespace game {

void GameOverController::GameOver() {
    if (engine::GameObject* panel = gameOverPanel.get()) panel->SetActive(true);
}

void GameOverController::SetPlayer(PlayerController* player) {
    playerController = player;
    SetPlayerDeathInfo(player);
}

void GameOverController::SetPlayerDeathInfo(PlayerController* player) {
    if (!player) return;
    // Copied by value, so a retry no longer needs the player. The step flags, in contrast, are
    // cleared in GameData at once, not when the retry is chosen.
    respawnPoint = player->deathRetry.respawnPoint;
    faceRight = player->deathRetry.facingRight;
    for (int step : player->deathRetry.stepsToFalse) GameData::GetInstance()->SetStepIndexToFalse(step);
}

void GameOverController::SetNPCPlayer(engine::Component* companion) { playAsNPCController = companion; }

void GameOverController::OnFrame() {
    // Runs once per panel, whichever code opened it. Without the flag the music would be stopped
    // and restarted every frame.
    if (deactivatedAudios) return;
    engine::GameObject* panel = gameOverPanel.get();
    if (!panel || !panel->activeInHierarchy()) return;
    deactivatedAudios = true;
    SilenceScene();
}

void GameOverController::SilenceScene() {
    for (engine::AudioSource* source : engine::FindAll<engine::AudioSource>()) {
        source->volume = 0;
        source->Stop();
    }
    if (engine::AudioSource* music = gameOverMusic.get()) {
        // The loop above may have muted the music as well, so its volume is restored before it
        // plays.
        music->volume = 1;
        music->Play();
    }
}

void GameOverController::DestroySharedHud() {
    engine::GameObject* hud = engine::GameObject::FindWithTag("CommonCanvas");
    if (!hud) return;
    // Hidden at once: the destruction waits for the frame's end, and a scene
    // loaded before then must not take this HUD for its own.
    hud->SetActive(false);
    engine::Destroy(hud);
}

bool GameOverController::PrepareRetry() {
    // A second click during the load would otherwise destroy the HUD and request the scene again.
    if (alreadyClicked) return false;
    alreadyClicked = true;
    // Written directly: the reloaded scene starts from this state in memory.
    GameData& data = *GameData::GetInstance();
    data.RespawnPoint = respawnPoint;
    data.FaceRight = faceRight;
    // The game-over screen may have been reached with a canvas open, and the reloaded scene must
    // not start in that state.
    data.cancelUIMechanics = false;
    data.isOnCanvas = false;
    if (destroyCommonCanvas) DestroySharedHud();
    return true;
}

void GameOverController::Retry() {
    if (PrepareRetry()) engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().buildIndex);
}

void GameOverController::Retry(PlayerController* player) {
    // Must come first, because PrepareRetry passes on the respawn point and facing stored here.
    SetPlayerDeathInfo(player);
    Retry();
}

void GameOverController::Retry(const std::string& sceneName) {
    if (PrepareRetry()) engine::SceneManager::LoadScene(sceneName);
}

void GameOverController::Quit() {
    if (alreadyClicked) return;
    alreadyClicked = true;
    // Unlike a retry, leaving for the menu removes the HUD whatever destroyCommonCanvas says.
    DestroySharedHud();
    engine::SceneManager::LoadScene(kMainMenuScene);
}

void GameOverController::LoadMainMenu() { engine::SceneManager::LoadScene(kMainMenuScene); }

void GameOverController::Describe(engine::TypeBuilder<GameOverController>& t) {
    t.Base<engine::Component>();
    using G = GameOverController;
    t.Field("respawnPoint", &G::respawnPoint);
    t.Field("faceRight", &G::faceRight);
    t.Field("gameOverPanel", &G::gameOverPanel);
    t.Field("gameOverMusic", &G::gameOverMusic);
    t.Field("destroyCommonCanvas", &G::destroyCommonCanvas);
    t.Field("playerController", &G::playerController);
    t.Field("playAsNPCController", &G::playAsNPCController);
    t.Field("alreadyClicked", &G::alreadyClicked);
    t.Field("deactivatedAudios", &G::deactivatedAudios);
    t.Method("GameOver", &G::GameOver);
    t.Method("SetPlayer", &G::SetPlayer);
    t.Method("SetPlayerDeathInfo", &G::SetPlayerDeathInfo);
    t.Method("SetNPCPlayer", &G::SetNPCPlayer);
    // The explicit argument types select the overload, since the bare name Retry would be
    // ambiguous.
    t.Method<void, G>("Retry", &G::Retry);
    t.Method<void, G, PlayerController*>("Retry", &G::Retry);
    t.Method<void, G, const std::string&>("Retry", &G::Retry);
    t.Method("Quit", &G::Quit);
    t.Method("LoadMainMenu", &G::LoadMainMenu);
}

}  // namespace game
