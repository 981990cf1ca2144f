/*
 * Watches two drop targets, triggers an animation once both are done, and reports the riddle done
 * when a certain item is picked up. OnFrame polls the targets and latches finished, while
 * ItemPickedUp is called through the pick-up event. The subscription and the hidden inventory
 * button last from OnEnable to OnDisable, with listening_ keeping subscribe and unsubscribe
 * paired.
 */
#include "game/riddles/drag/ThanosHandRiddleController.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/BaseItem.h"
#include "game/core/GameEventManager.h"
#include "game/player/InventoryController.h"
#include "game/riddles/drag/DragUIWantObject.h"
#include "game/riddles/frame/RiddleChecks.h"
#include "game/riddles/frame/RiddleInteraction.h"

namespace game {

void ThanosHandRiddleController::OnEnable() {
    GameEventManager::OnIsOnCanvas();
    if (!anim) anim = GetComponent<engine::Animator>();
    if (!inventoryController) inventoryController = engine::FindFirst<InventoryController>();
    if (InventoryController* inventory = inventoryController.get()) inventory->InventoryButtonSetActive(false);
    // The guard keeps a single subscription even if this runs again without an OnDisable between,
    // so one pick-up is not handled twice.
    if (!listening_) GameEventManager::OnPickUpItemSucceededEvent().Subscribe(this, &ThanosHandRiddleController::ItemPickedUp);
    listening_ = true;
}

void ThanosHandRiddleController::OnDisable() {
    GameEventManager::OnIsOffCanvas();
    if (InventoryController* inventory = inventoryController.get()) inventory->InventoryButtonSetActive(true);
    if (listening_) GameEventManager::OnPickUpItemSucceededEvent().Unsubscribe(this, &ThanosHandRiddleController::ItemPickedUp);
    listening_ = false;
}

void ThanosHandRiddleController::OnDestroy() {
    // Covers destruction while still subscribed; otherwise the event would keep a handler on a
    // destroyed object.
    if (listening_) GameEventManager::OnPickUpItemSucceededEvent().Unsubscribe(this, &ThanosHandRiddleController::ItemPickedUp);
    listening_ = false;
}

void ThanosHandRiddleController::OnFrame() {
    if (finished) return;
    const DragUIWantObject* red = redGem.get();
    const DragUIWantObject* green = greenGem.get();
    if (!RiddleChecks::Linked(red != nullptr && green != nullptr, *this, "redGem and greenGem")) return;
    // A target sets done only with useStepIndex on, so both gems need it. One restored from its
    // step flag counts as well.
    if (!red->IsDone() || !green->IsDone()) return;
    // Latched before the trigger, so later frames return early and Open is not set again.
    finished = true;
    if (close) close->SetActive(false);
    if (RiddleChecks::Linked(anim, *this, "anim")) anim->SetTrigger("Open");
}

void ThanosHandRiddleController::ItemPickedUp(BaseItem* item) {
    const BaseItem* key = secondFloorKey.get();
    // Items are matched by itemId, not by object, so any item carrying the key's id counts and
    // others are ignored.
    if (!item || !key || item->itemId != key->itemId) return;
    if (secondFloorKeyPickUp) secondFloorKeyPickUp->SetActive(false);
    // Gives back the close button that OnFrame hid when the gems were placed.
    if (close) close->SetActive(true);
    RiddleInteraction::RiddleDoneOnCanvas(riddleInteraction.get());
}

void ThanosHandRiddleController::Describe(engine::TypeBuilder<ThanosHandRiddleController>& t) {
    using H = ThanosHandRiddleController;
    t.Base<engine::Component>();
    t.Field("anim", &H::anim);
    t.Field("inventoryController", &H::inventoryController);
    t.Field("secondFloorKeyPickUp", &H::secondFloorKeyPickUp);
    t.Field("secondFloorKey", &H::secondFloorKey);
    t.Field("redGem", &H::redGem);
    t.Field("greenGem", &H::greenGem);
    t.Field("riddleInteraction", &H::riddleInteraction);
    t.Field("close", &H::close);
    t.Field("finished", &H::finished);
}

}  // namespace game
