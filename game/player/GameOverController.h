#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class PlayerController;

// A game-over screen: made by the hero's death from its template, or held
// by a scene for its own death sequences. The first frame its panel shows,
// it silences every sound of the scene and plays its own music; Retry
// reloads the scene from the game state in memory at the screen's respawn
// point, Quit goes to the main menu. Retry and Quit act once per screen.
class GameOverController : public engine::Component {
public:
    static constexpr const char* kMainMenuScene = "Main Menu";

    // Spawn-point index and facing that Retry gives the reloaded scene.
    int respawnPoint = 0;
    bool faceRight = false;
    // The panel with the Retry and Quit controls.
    engine::Ref<engine::GameObject> gameOverPanel;
    // The screen's own music.
    engine::Ref<engine::AudioSource> gameOverMusic;
    // Retry destroys the shared HUD (the reloaded scene makes a fresh one).
    bool destroyCommonCanvas = false;
    // The hero whose death record the screen took.
    engine::Ref<PlayerController> playerController;
    // The played companion (her controller); stored only.
    engine::Ref<engine::Component> playAsNPCController;
    // Retry or Quit was chosen.
    bool alreadyClicked = false;
    // The scene's sounds were silenced.
    bool deactivatedAudios = false;

    // Shows the panel.
    void GameOver();
    // Stores the hero and takes his death record.
    void SetPlayer(PlayerController* player);
    // Respawn point and facing from the hero's death record; the record's
    // step flags are cleared in memory at once.
    void SetPlayerDeathInfo(PlayerController* player);
    // Stores the played companion.
    void SetNPCPlayer(engine::Component* companion);
    // Reloads the active scene by its build position (once).
    void Retry();
    // Takes the hero's death record, then as Retry().
    void Retry(PlayerController* player);
    // As Retry(), loading the named scene.
    void Retry(const std::string& sceneName);
    // Destroys the shared HUD and loads the main menu (once).
    void Quit();
    // Loads the main menu.
    void LoadMainMenu();

    void OnFrame() override;

    static void Describe(engine::TypeBuilder<GameOverController>& t);

private:
    // Steps 1 to 3 of a retry; false when a choice was made already.
    bool PrepareRetry();
    void SilenceScene();
    void DestroySharedHud();
};

}  // namespace game
