/*
 * Plays the soldier's scene as a chain of steps. Each DoAction looks at what has already finished
 * and starts one next step by switching an object on, so the order of its checks is the order of
 * the scene. GiveWater and DontGiveWater start the talks that answer the pop-up, and the way on
 * leads back through DoAction. End hands over the car keys, and ItemPickedUp, subscribed while the
 * object is enabled, gives the game back once they are picked up.
 */
#include "game/story/diroz/DirozSoldierWaterPostAction.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/BaseItem.h"
#include "game/core/GameData.h"
#include "game/core/GameEventManager.h"
#include "game/narrative/ChoiceDialogueSystem.h"
#include "game/narrative/ConversationObject.h"
#include "game/narrative/DialogueInteractionController.h"
#include "game/player/InventoryController.h"
#include "game/player/PlayAsNPCController.h"
#include "game/services/VolumeControl.h"
#include "game/story/common/StoryFlags.h"
#include "game/story/common/FindInventory.h"

namespace game {
namespace {

// A dialogue that is not linked counts as unfinished, so a caller that wants to skip a missing one
// must test for null as well.
bool Finished(const DialogueInteractionController* dialogue) { return dialogue && dialogue->HasDialogueFinished(); }

}  // namespace

void DirozSoldierWaterPostAction::OnCreated() {
    CopyFlag(*this);
    if (!diroz) diroz = engine::FindFirst<PlayAsNPCController>();
}

void DirozSoldierWaterPostAction::OnEnable() {
    if (listening_) return;
    GameEventManager::OnPickUpItemSucceededEvent().Subscribe(this, &DirozSoldierWaterPostAction::ItemPickedUp);
    listening_ = true;
}

void DirozSoldierWaterPostAction::OnDisable() {
    if (!listening_) return;
    GameEventManager::OnPickUpItemSucceededEvent().Unsubscribe(this, &DirozSoldierWaterPostAction::ItemPickedUp);
    listening_ = false;
}

void DirozSoldierWaterPostAction::ItemPickedUp(BaseItem* item) {
    // The null check comes first because an unset carKeys would otherwise match a null item.
    if (!item || item != carKeys.get()) return;
    GameEventManager::OnIsOffCanvas();
    GameEventManager::OnCommonCanvasEnable();
}

void DirozSoldierWaterPostAction::DoAction() {
    // Tested before the guard below: GiveWaterFinished has already marked the action done when it
    // plays the closing talk, so behind that guard its end would not reach End.
    if (Finished(finishedDialogue.get())) {
        End();
        return;
    }
    // Played to its end already (an earlier visit), or the closing talk is
    // under way: only that talk's end, above, still comes through.
    if (ended_ || isActivated) return;

    ChoiceDialogueSystem* menu = choiceDialogue.get();
    if (menu && !menu->finished) {
        menu->gameObject().SetActive(true);
        return;
    }
    // A missing talk is passed over here. Sent to Play, it would only warn and return on each
    // call, and the water step would never come.
    if (!Finished(afterChoices.get()) && afterChoices) {
        Play(afterChoices.get());
        return;
    }
    // The pop-up's turn has passed, so this call moves on to the closing talk instead of showing
    // it again.
    if (popUpActive) {
        GiveWaterFinished();
        return;
    }
    const GameData& data = *GameData::GetInstance();
    if (water && data.HasItem(*water)) {
        if (PlayAsNPCController* her = diroz.get()) her->FullStop();
        if (engine::GameObject* popUp = waterPopUp.get()) popUp->SetActive(true);
        popUpActive = true;
        return;
    }
    DialogueInteractionController* notFound = cannotFindNotWater.get();
    // The talk's own step flag decides: while it is unset this talk plays, and once it is set a
    // lack of water leads on to the closing talk.
    if (notFound && !ReadStep(notFound->gameDataStepIndex)) {
        Play(notFound);
        return;
    }
    // Swapped before Play, so the closing talk already has its other conversation when its object
    // is switched on.
    if (DialogueInteractionController* closing = finishedDialogue.get()) closing->conversation = finishedDialogue2;
    Play(finishedDialogue.get());
}

void DirozSoldierWaterPostAction::GiveWater() {
    Play(hasWater.get());
}

void DirozSoldierWaterPostAction::DontGiveWater() {
    if (DialogueInteractionController* closing = finishedDialogue.get()) closing->conversation = finishedDialogue2;
    Play(hasNotWater.get());
}

void DirozSoldierWaterPostAction::GiveWaterFinished() {
    MarkDone(*this);
    if (water) GameData::GetInstance()->RemoveItem(*water);
    Play(finishedDialogue.get());
}

void DirozSoldierWaterPostAction::End() {
    // The closing talk reports its end for good: a second DoAction after it
    // must not give the keys twice.
    if (ended_) return;
    ended_ = true;
    popUpActive = false;
    // Needed for the way without water, which gets here without passing through GiveWaterFinished.
    MarkDone(*this);
    GameData& data = *GameData::GetInstance();
    if (water) data.RemoveItem(*water);
    if (InventoryController* screen = FindInventory()) {
        screen->showPickUpItemText = true;
        // The item is set first because PickUpItem takes no argument and works on what the screen
        // holds.
        screen->SetBaseItem(carKeys);
        screen->PickUpItem();
    } else {
        engine::Log::Warning(gameObject().name, ": no inventory screen; the car keys are not given");
    }
    if (PlayAsNPCController* her = diroz.get(); her && her->anim) her->anim->Play("Idle");
    if (VolumeControl* music = bgmDialogue.get()) music->StopFade();
}

void DirozSoldierWaterPostAction::Play(DialogueInteractionController* dialogue) {
    if (!dialogue) {
        engine::Log::Warning(gameObject().name, ": a dialogue of the soldier's scene is not linked; it is skipped");
        return;
    }
    dialogue->gameObject().SetActive(true);
}

void DirozSoldierWaterPostAction::Describe(engine::TypeBuilder<DirozSoldierWaterPostAction>& t) {
    using S = DirozSoldierWaterPostAction;
    t.Base<PostInteractionEventBase>();
    t.Field("water", &S::water);
    t.Field("carKeys", &S::carKeys);
    t.Field("hasWater", &S::hasWater);
    t.Field("hasNotWater", &S::hasNotWater);
    t.Field("cannotFindNotWater", &S::cannotFindNotWater);
    t.Field("finishedDialogue", &S::finishedDialogue);
    t.Field("finishedDialogue2", &S::finishedDialogue2);
    t.Field("choiceDialogue", &S::choiceDialogue);
    t.Field("afterChoices", &S::afterChoices);
    t.Field("waterPopUp", &S::waterPopUp);
    t.Field("diroz", &S::diroz);
    t.Field("bgmDialogue", &S::bgmDialogue);
    t.Field("popUpActive", &S::popUpActive);
    t.Method("GiveWater", &S::GiveWater);
    t.Method("DontGiveWater", &S::DontGiveWater);
}

}  // namespace game
