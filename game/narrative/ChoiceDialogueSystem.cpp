/*
 * Runs a menu of conversations from the enabling of its object until it is closed or, with removal
 * on, played out. Enabling builds the buttons and may take over the follow camera; a tap starts
 * the PlayChoice routine, which lends the choice's conversation to the shared dialogue panel and
 * polls that panel once per frame. When the panel ends, the routine marks the choice, resets the
 * panel and rebuilds the buttons. The choices' finished flags and finishedCount carry the progress
 * from one round to the next.
 */
#include "game/narrative/ChoiceDialogueSystem.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameEventManager.h"
#include "game/core/PostInteractionEventBase.h"
#include "game/narrative/DialogueInteractionController.h"
#include "game/player/CameraController.h"

namespace game {

void ChoiceDialogueSystem::OnEnable() {
    BuildButtons(false);
    GameEventManager::OnIsOnCanvas();
    GameEventManager::OnCommonCanvasDisable();
    // The camera's position is recorded before the menu moves it, because Close puts it back
    // there. Without a CameraController in the scene the menu still opens, and Close finds nothing
    // to restore.
    if (overrideCameraPosition) {
        cameraController = engine::FindFirst<CameraController>();
        if (CameraController* camera = cameraController.get()) {
            cameraInitialPosition = camera->transform().position();
            camera->Disable = true;
            camera->SetEnabled(false);
            camera->transform().SetPosition(choiceCameraPosition);
        }
    }
}

void ChoiceDialogueSystem::ClearButtons() {
    engine::Transform* holder = content.get();
    if (!holder) return;
    // Destruction waits for the end of the frame; switched off now, the old
    // buttons neither show nor take taps meanwhile.
    for (int i = 0; i < holder->childCount(); ++i) {
        // The child count holds still during the loop, as destroyed children stay until the frame
        // ends, so counting upwards visits each child.
        engine::GameObject& child = holder->GetChild(i)->gameObject();
        child.SetActive(false);
        engine::Destroy(child);
    }
}

void ChoiceDialogueSystem::BuildButtons(bool markPlayed) {
    ClearButtons();
    engine::Transform* holder = content.get();
    const engine::Prefab* prefab = choicePrefab.get();
    if (!holder || !prefab) {
        engine::Log::Warning("ChoiceDialogueSystem on ", gameObject().name, ": no ", !holder ? "content" : "choicePrefab",
                             "; the menu shows no choices");
        return;
    }
    for (std::size_t i = 0; i < choices.size(); ++i) {
        const ChoiceController& choice = choices[i];
        // Skipping makes button order differ from choice order: with choice 0 played and removed,
        // the first button belongs to choice 1. The listener therefore keeps i, the index into
        // choices, and not a button position.
        if (markPlayed && choice.finished && removeChoicesAfterDialogueFinished) continue;
        engine::GameObject* made = engine::Instantiate(*prefab, holder);
        if (engine::Text* label = made->GetComponentInChildren<engine::Text>(true)) label->SetText(choice.title);
        if (markPlayed && choice.finished)
            if (auto* image = made->GetComponent<engine::Image>()) image->color = finishedColor;
        if (auto* button = made->GetComponentInChildren<engine::Button>(true))
            button->onClick.AddListener(*this, [this, i] { StartRoutine(PlayChoice(i)); });
    }
}

engine::Routine ChoiceDialogueSystem::PlayChoice(std::size_t index) {
    DialogueInteractionController* panel = dialogue.get();
    if (!panel || index >= choices.size()) {
        engine::Log::Warning("ChoiceDialogueSystem on ", gameObject().name, ": no dialogue panel for the choice");
        co_return;
    }
    if (engine::GameObject* background = bg.get()) background->SetActive(false);
    if (engine::Transform* holder = content.get()) holder->gameObject().SetActive(false);
    // The conversation goes in before the panel is activated, since the panel's OnEnable starts
    // whatever conversation it then holds.
    panel->conversation = choices[index].choiceDialogue;
    panel->gameObject().SetActive(true);

    // The panel's end comes with the player's taps. A panel skipped for its
    // step flag never ends (see the class comment): that is said once, and
    // the menu keeps waiting as the panel's users must.
    bool warned = false;
    for (;;) {
        panel = dialogue.get();
        if (!panel) {
            engine::Log::Warning("ChoiceDialogueSystem on ", gameObject().name, ": the dialogue panel is gone");
            co_return;
        }
        if (panel->hasDialogueFinished) break;
        if (!warned && !panel->gameObject().activeInHierarchy()) {
            warned = true;
            engine::Log::Warning("ChoiceDialogueSystem on ", gameObject().name,
                                 ": the dialogue panel closed without ending its dialogue (skipped for its step flag?); "
                                 "the menu waits for it");
        }
        co_await engine::NextFrame();
    }

    // finishedCount grows only with removal on. With three choices the third end gives 3 == 3:
    // finished is set and the menu stays hidden. With removal off the count does not grow, and it
    // is Close that ends the menu.
    if (removeChoicesAfterDialogueFinished) ++finishedCount;
    choices[index].finished = true;
    if (finishedCount == static_cast<int>(choices.size())) {
        finished = true;
        co_return;
    }
    // Clears the panel's end flag and conversation; without this the next PlayChoice would find
    // hasDialogueFinished still set and stop waiting at its first test.
    panel->ResetDialogue();
    if (engine::GameObject* background = bg.get()) background->SetActive(true);
    BuildButtons(true);
    if (engine::Transform* holder = content.get()) holder->gameObject().SetActive(true);
}

void ChoiceDialogueSystem::Close() {
    finished = true;
    if (PostInteractionEventBase* script = postAction.get()) script->DoAction();
    // Three ways out: turnOnUI restores the HUD and the camera; turnOnUI off with
    // changeCameraToMain restores the camera alone; both off closes the menu and leaves the camera
    // where it is.
    if (turnOnUI) {
        GameEventManager::OnIsOffCanvas();
        GameEventManager::OnCommonCanvasEnable();
    } else if (!changeCameraToMain) {
        gameObject().SetActive(false);
        return;
    }
    CameraController* camera = cameraController.get();
    if (camera && overrideCameraPosition) {
        camera->Disable = false;
        camera->SetEnabled(true);
        camera->transform().SetPosition(cameraInitialPosition);
    }
    gameObject().SetActive(false);
}

void ChoiceDialogueSystem::Describe(engine::TypeBuilder<ChoiceDialogueSystem>& t) {
    using C = ChoiceDialogueSystem;
    t.Base<engine::Component>();
    t.Field("content", &C::content);
    t.Field("choices", &C::choices);
    t.Field("choicePrefab", &C::choicePrefab);
    t.Field("bg", &C::bg);
    t.Field("dialogue", &C::dialogue);
    t.Field("choiceCameraPosition", &C::choiceCameraPosition);
    t.Field("overrideCameraPosition", &C::overrideCameraPosition);
    t.Field("changeCameraToMain", &C::changeCameraToMain);
    t.Field("postAction", &C::postAction);
    t.Field("removeChoicesAfterDialogueFinished", &C::removeChoicesAfterDialogueFinished);
    t.Field("finished", &C::finished);
    t.Field("finishedColor", &C::finishedColor);
    t.Field("turnOnUI", &C::turnOnUI);
    t.Field("finishedCount", &C::finishedCount);
    t.Field("cameraController", &C::cameraController);
    t.Field("cameraInitialPosition", &C::cameraInitialPosition);
    t.Method("Close", &C::Close);
}

}  // namespace game
