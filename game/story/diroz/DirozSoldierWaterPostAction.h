#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/core/Ref.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class BaseItem;
class ChoiceDialogueSystem;
class ConversationObject;
class DialogueInteractionController;
class PlayAsNPCController;
class VolumeControl;

// The soldier on the jungle road: a choice menu, a talk after it, then the
// water. Held water brings a pop-up (give it or keep it); without water
// she is told to find some, once, and the closing talk comes the next time.
// The closing talk's end gives her the car keys. Each dialogue's end (and
// the menu's close) runs DoAction again, which plays the next step.
class DirozSoldierWaterPostAction : public PostInteractionEventBase {
public:
    engine::AssetRef<BaseItem> water;
    engine::AssetRef<BaseItem> carKeys;
    engine::Ref<DialogueInteractionController> hasWater;
    engine::Ref<DialogueInteractionController> hasNotWater;
    engine::Ref<DialogueInteractionController> cannotFindNotWater;
    engine::Ref<DialogueInteractionController> finishedDialogue;
    // The closing talk's other conversation: water kept, or never found.
    engine::AssetRef<ConversationObject> finishedDialogue2;
    engine::Ref<ChoiceDialogueSystem> choiceDialogue;
    engine::Ref<DialogueInteractionController> afterChoices;
    engine::Ref<engine::GameObject> waterPopUp;
    engine::Ref<PlayAsNPCController> diroz;
    engine::Ref<VolumeControl> bgmDialogue;
    // The water pop-up has been shown.
    bool popUpActive = false;

    void OnCreated() override;
    void OnEnable() override;
    void OnDisable() override;
    void DoAction() override;
    // The pop-up's two buttons.
    void GiveWater();
    void DontGiveWater();

    static void Describe(engine::TypeBuilder<DirozSoldierWaterPostAction>& t);

private:
    void GiveWaterFinished();
    void End();
    void Play(DialogueInteractionController* dialogue);
    void ItemPickedUp(BaseItem* item);
    bool listening_ = false;
    bool ended_ = false;
};

}  // namespace game
