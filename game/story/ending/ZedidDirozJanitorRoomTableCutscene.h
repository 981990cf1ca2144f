#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/task/Routine.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
class AudioSource;
class Button;
class Camera;
class GameObject;
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class AutomaticDialogueInteractionController;
class BaseItem;
class CameraController;
class CameraEvent;
class DialogueInteractionController;
class InteractionController;
class NPCFollowController;
class PlayerController;

// The janitor room at the end: at the table the hero falls asleep while
// Diroz talks, and wakes alone to rain and her letter; taking the letter
// plays her farewell and opens the ways out. Every load puts the room back
// as far as the story has come.
class ZedidDirozJanitorRoomTableCutscene : public PostInteractionEventBase {
public:
    // Seconds the table cutscene and the letter's cutscene wait on their
    // steps (the zoom, the letter reaching the documents), at most.
    static constexpr float kStepLimitSeconds = 30;
    // Delay between the letter's pick-up and its cutscene, seconds.
    static constexpr float kLetterDelaySeconds = 1;
    // The farewell's lines at which its camera and its pace change.
    static constexpr int kFarewellCameraLine = 5;
    static constexpr int kFarewellSlowLine = 4;
    static constexpr float kFarewellCameraY = -1.6f;
    static constexpr float kFarewellSlowLineSeconds = 10;

    int dirozLeftNoteStepIndex = 0;
    engine::Ref<engine::Transform> zedidSitPos;
    engine::Ref<engine::Transform> dirozSitPos;
    // The hero's place before the cutscene; written by the cutscene.
    engine::Vector3 zedidDefaultPos;
    engine::Ref<engine::Camera> cutsceneCamera;
    // A camera step run on its own for the zoom out.
    engine::Ref<CameraEvent> cameraZoomOut;
    float orthographicSizeZoomOut = 0;
    engine::Ref<DialogueInteractionController> dialogueTable;
    // The table dialogue's continue button.
    engine::Ref<engine::Button> dialogueButton;
    engine::Ref<DialogueInteractionController> dialogueTable2;
    // The table dialogue's line at which the hero falls asleep.
    int zedidSleepLine = 0;
    engine::Ref<engine::AudioSource> lightningSFX;
    engine::Ref<InteractionController> firstTableDialogue;
    engine::AssetRef<BaseItem> mansionKey;
    engine::Ref<engine::GameObject> rainParticle;
    engine::Ref<engine::GameObject> rainSFX;
    engine::Ref<InteractionController> loadLevelToYard;
    engine::Ref<InteractionController> stairsDownToUp;
    // Its item is Diroz's letter, a document.
    engine::Ref<InteractionController> dirozLetterPickUp;
    engine::Ref<AutomaticDialogueInteractionController> automaticDialogue;
    engine::Ref<engine::Transform> zedidPosAfterLetterPickUp;
    int stepIndexAmmoPickedUp = 0;
    int stepIndexCommander = 0;
    engine::Ref<engine::GameObject> ammo;

    // The table cutscene, once.
    void DoAction() override;
    // The letter's cutscene, when `item` is the letter.
    void OnDirozLetterPickUpSuccessful(BaseItem* item);

    void OnCreated() override;
    // The letter is listened for only while this component is enabled.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // Offers the table talk whenever the mansion key is held.
    void OnFrame() override;

    static void Describe(engine::TypeBuilder<ZedidDirozJanitorRoomTableCutscene>& t);

private:
    engine::Routine TableCutscene();
    engine::Routine LetterCutscene();
    // The table dialogue, with the hero falling asleep at his line.
    engine::Routine TableTalk();
    // The room as Diroz leaves it: her letter, the ammunition, no way out.
    void ShowLetterAndCloseExits();
    void SetExits(bool shown);
    bool LetterHeld() const;
    bool KeyHeld() const;

    engine::Ref<NPCFollowController> diroz;
    engine::Ref<PlayerController> zedid;
    engine::Ref<CameraController> mainCamera;
    bool listening_ = false;
    bool tableStarted_ = false;
    bool letterStarted_ = false;
};

}  // namespace game
