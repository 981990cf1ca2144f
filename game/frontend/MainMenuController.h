#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/task/Routine.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

struct SaveResult;

// The main menu: Continue when the save file reads, a first-start button
// otherwise, and the new-game confirmation's OK. Either road fills the game
// state, fades out and loads the game's first scene.
class MainMenuController : public engine::Component {
public:
    // Seconds between the start of the fade-out and the next scene's load.
    static constexpr float kFadeOutSeconds = 2;
    // The scene a new game goes to first; its controls lead on to the saved scene.
    static constexpr const char* kNewGameScene = "GamaCorrection";
    // Shown when a new game could not be saved.
    static constexpr const char* kSaveFailedMessage = "بازی جدید ذخیره نشد. لطفاً دوباره تلاش کنید.";
    // Shown when Continue finds a save whose scene this build does not have.
    static constexpr const char* kContinueRefusedMessage = "بازی ذخیره‌شده باز نشد.";

    // The first-start button, shown when no save file can be read.
    engine::Ref<engine::GameObject> newStartButton;
    // The Continue button, shown when one can.
    engine::Ref<engine::GameObject> startButton;
    // A choice has been made: Continue and the confirmation's OK ignore
    // further taps. Cleared again when a new game could not be saved.
    bool selected = false;

    // Reads the save file and shows Continue or the first-start button. A
    // file that does not read counts as no save (and is logged).
    void OnCreated() override;

    // Continue: loads the save into the game state (a new game when none
    // reads) and fades out into the saved scene. Once only. A save whose
    // scene is not in the build list is refused before anything fades: the
    // player is told, the file stays as it is and the menu stays usable.
    void LoadGame();
    // The first-start button: a new game (no guard against repeated taps;
    // a second tap saves again and still loads the next scene once).
    void StartGameForFirstTime();
    // The OK of the new-game confirmation: a new game, once only.
    void NewGameOK();
    // The confirmation's opening button: does nothing (the confirmation
    // is opened by the button's own authored calls).
    void NewGame();
    // Opens `url` in the system browser.
    void OpenLink(std::string url);

    static void Describe(engine::TypeBuilder<MainMenuController>& t);

private:
    engine::Routine ContinueGame();
    engine::Routine StartNewGame();
    // A new game's save failed: the player stays on the menu, is told, and may try again.
    void OnNewGameNotSaved(const SaveResult& result);
    // Continue found a save it cannot go into: the same, with its own message.
    void StayOnTheMenu(const char* message);
};

}  // namespace game
