#pragma once

#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/task/Routine.h"
#include "game/narrative/ChoiceController.h"

namespace engine {
class GameObject;
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class CameraController;
class DialogueInteractionController;
class PostInteractionEventBase;

// A menu of conversations: one button per choice. A chosen conversation
// plays in the menu's dialogue panel, then the menu comes back with that
// choice removed or tinted. It opens when its object is enabled; a story
// script polls `finished`. The panel is reset before every choice after the
// first, so it must not skip for its step flag: author it with useStepIndex
// and saveStepIndex off (a skipped panel never ends, and the menu would wait
// on it for good).
class ChoiceDialogueSystem : public engine::Component {
public:
    // Container of the choice buttons.
    engine::Ref<engine::Transform> content;
    // The menu, in order.
    std::vector<ChoiceController> choices;
    // Template of one choice button: a button with a text among its children.
    engine::AssetRef<engine::Prefab> choicePrefab;
    // The menu's background.
    engine::Ref<engine::GameObject> bg;
    // The panel that plays a chosen conversation.
    engine::Ref<DialogueInteractionController> dialogue;
    // Where the follow camera stands while the menu is open, with overrideCameraPosition.
    engine::Vector3 choiceCameraPosition;
    bool overrideCameraPosition = false;
    // With turnOnUI off: Close gives the camera back only when this is set.
    bool changeCameraToMain = false;
    // Run by Close (optional).
    engine::Ref<PostInteractionEventBase> postAction;
    // A played choice leaves the menu and counts towards `finished`.
    bool removeChoicesAfterDialogueFinished = false;
    // Run-time: every choice played (with removal), or the menu closed.
    bool finished = false;
    // Tint of a played choice's button when played choices stay.
    engine::Color finishedColor;
    // Close clears the modal state and shows the HUD.
    bool turnOnUI = true;
    // Run-time: choices played (with removal).
    int finishedCount = 0;
    // Run-time: the follow camera found when the menu opened, and where it stood.
    engine::Ref<CameraController> cameraController;
    engine::Vector3 cameraInitialPosition;

    // Closes the menu (its close control).
    void Close();

    // Opening the menu: every choice listed, untinted.
    void OnEnable() override;

    static void Describe(engine::TypeBuilder<ChoiceDialogueSystem>& t);

private:
    // Rebuilds the buttons; after a choice, played ones are left out (with
    // removal) or tinted.
    void BuildButtons(bool markPlayed);
    void ClearButtons();
    engine::Routine PlayChoice(std::size_t index);
};

}  // namespace game
