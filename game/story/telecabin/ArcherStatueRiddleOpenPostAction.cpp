/*
 * Carries the statue from solved riddle to taken key in two halves joined by an event. DoAction
 * starts a timed routine that swaps the views and offers the key; the pick-up event then leads
 * through OnPickUpItemOk to Done, which sets the final look and the flag. OnCreated calls the same
 * Done when the flag is already set, so a restored scene and a freshly finished one look alike.
 */
#include "game/story/telecabin/ArcherStatueRiddleOpenPostAction.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/BaseItem.h"
#include "game/core/GameData.h"
#include "game/core/GameEventManager.h"
#include "game/player/InteractionController.h"
#include "game/riddles/frame/RiddleHud.h"
#include "game/story/common/StoryFlags.h"

namespace game {

// Restoring from the flag, not only from an authored isActivated, keeps a
// statue opened before a save open after it.
void ArcherStatueRiddleOpenPostAction::OnCreated() {
    if (CopyFlag(*this)) Done();
    GameEventManager::OnPickUpItemSucceededEvent().Subscribe(this, &ArcherStatueRiddleOpenPostAction::OnPickUpItemOk);
}

void ArcherStatueRiddleOpenPostAction::DoAction() {
    if (isActivated) return;
    StartRoutine(ArcherStatueOpen());
}

engine::Routine ArcherStatueRiddleOpenPostAction::ArcherStatueOpen() {
    // The canvas state and the hidden inventory button outlast this routine; OnPickUpItemOk ends
    // both once the key is taken. Counted from here, the riddle view goes at 1 s, the statue view
    // comes at 2 s, "Open" fires at 3 s and the key appears at 3.5 s.
    GameEventManager::OnIsOnCanvas();
    RiddleHud::InventoryButtonSetActive(false);
    co_await engine::WaitSeconds(1);
    if (engine::GameObject* riddle = canvasObjectRiddle.get()) riddle->SetActive(false);
    co_await engine::WaitSeconds(1);
    if (engine::GameObject* statue = canvasObject.get()) statue->SetActive(true);
    co_await engine::WaitSeconds(1);
    if (engine::Animator* anim = canvasObjectAnim.get()) anim->SetTrigger("Open");
    co_await engine::WaitSeconds(0.5);
    // Only the field is cleared here, just before the key is offered; the OnIsOffCanvas event
    // itself waits for the pick-up.
    GameData::GetInstance()->isOnCanvas = false;
    if (InteractionController* key = telecabinKeyPickUp.get()) {
        key->gameObject().SetActive(true);
        key->SetEnabled(true);
    }
}

void ArcherStatueRiddleOpenPostAction::OnPickUpItemOk(BaseItem* item) {
    const BaseItem* key = telecabinKey.get();
    // The event reports other items too, so they are filtered out by itemName, not by address:
    // another object with the same name also counts as the key.
    if (!item || !key || item->itemName != key->itemName) return;
    GameEventManager::OnIsOffCanvas();
    RiddleHud::InventoryButtonSetActive(true);
    Done();
}

void ArcherStatueRiddleOpenPostAction::Done() {
    // The doors are placed, not animated, so this also works while the scene is being created.
    if (engine::Transform* door = leftDoor.get()) door->SetPosition(leftDoorPos);
    if (engine::Transform* door = rightDoor.get()) door->SetPosition(rightDoorPos);
    if (engine::GameObject* statue = canvasObject.get()) statue->SetActive(false);
    if (InteractionController* statue = interaction.get()) statue->gameObject().SetActive(false);
    MarkDone(*this);
}

void ArcherStatueRiddleOpenPostAction::Describe(engine::TypeBuilder<ArcherStatueRiddleOpenPostAction>& t) {
    using S = ArcherStatueRiddleOpenPostAction;
    t.Base<PostInteractionEventBase>();
    t.Field("canvasObjectRiddle", &S::canvasObjectRiddle);
    t.Field("canvasObject", &S::canvasObject);
    t.Field("canvasObjectAnim", &S::canvasObjectAnim);
    t.Field("leftDoor", &S::leftDoor);
    t.Field("rightDoor", &S::rightDoor);
    t.Field("leftDoorPos", &S::leftDoorPos);
    t.Field("rightDoorPos", &S::rightDoorPos);
    t.Field("telecabinKey", &S::telecabinKey);
    t.Field("interaction", &S::interaction);
    t.Field("telecabinKeyPickUp", &S::telecabinKeyPickUp);
    t.Method("Done", &S::Done);
}

}  // namespace game
