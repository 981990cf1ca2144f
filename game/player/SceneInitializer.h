#pragma once

#include <cstdint>
#include <string>

#include "engine/assets/AssetRef.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Routine;
class Text;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class PostInteractionEventBase;

// The start of every game scene: brings in the shared HUD (found by its tag,
// or created from its template), puts the letterbox first under the scene
// canvas, takes the OK and yes/no pop-ups from their fixed places on the HUD
// and starts the scene's fade-in. Also reloads the scene or goes back to the
// menu for the in-game settings panel, starting one load however often it
// is asked.
class SceneInitializer : public engine::Component {
public:
    // Name the shared HUD's instance gets, under which it is destroyed.
    static constexpr const char* kHudInstanceName = "CommonCanvas(Clone)";
    // Scene the back-to-menu road loads.
    static constexpr const char* kMainMenuScene = "Main Menu";
    // Seconds between the start of the fade-out and the load.
    static constexpr float kFadeOutSeconds = 1;

    // Template of the shared HUD.
    engine::AssetRef<engine::Prefab> commonCanvas;
    // The OK pop-up (HUD child 3/0) and the yes/no pop-up (HUD 3/1).
    engine::Ref<engine::GameObject> OkPopUp;
    engine::Ref<engine::GameObject> YesNoPopUp;
    // Their text labels (HUD 3/0/0/0 and 3/1/0/0).
    engine::Ref<engine::Text> OkPopUpText;
    engine::Ref<engine::Text> YesNoPopUpText;
    // The Yes button (child 1 of child 0 of the yes/no pop-up).
    engine::Ref<engine::Button> YesButton;
    // The story script the yes/no pop-up's Yes runs.
    engine::Ref<PostInteractionEventBase> postAction;
    // The letterbox template, the resource "LetterBox".
    engine::AssetRef<engine::Prefab> letterBox;

    // The creation step; after the scene start has placed the hero.
    void OnStart() override;
    void OnDestroy() override;

    // Fades out and loads the active scene again by its build position.
    void ReloadCurrentScene();
    // Fades out and loads "Main Menu".
    void BackToMainMenu();
    // Shows the OK pop-up with `text`.
    void ShowPopUp(const std::string& text);
    // Shows the yes/no pop-up with `text`; its Yes runs `script`'s DoAction
    // once per press and hides the pop-up.
    void ShowPopUp(const std::string& text, PostInteractionEventBase* script);

    static void Describe(engine::TypeBuilder<SceneInitializer>& t);

private:
    void TakePopUps(engine::GameObject& hud);
    void PlaceLetterBox();
    void AnswerYes();
    engine::Routine LoadSceneRoutine(int buildIndex, std::string name);

    bool loadStarted_ = false;
    std::uint64_t yesListener_ = 0;
};

}  // namespace game
