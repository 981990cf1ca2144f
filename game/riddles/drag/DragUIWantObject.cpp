/*
 * Accepts one named item dropped with the pointer and can turn the drop into a lasting done state.
 * OnEnable prepares the screen's own slot, OnPointerIn notes the name of the item in drag, and
 * OnFrame passes a button release over the target to Drop, which compares that name with
 * requiredItem. With useStepIndex the result lives in done and in the step flag, from which
 * OnCreated rebuilds the look when the object is created again.
 */
#include "game/riddles/drag/DragUIWantObject.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "game/core/BaseItem.h"
#include "game/core/GameData.h"
#include "game/core/PostInteractionEventBase.h"
#include "game/player/InventoryController.h"
#include "game/player/InventorySlot.h"
#include "game/riddles/frame/RiddleChecks.h"

namespace game {

InventoryController* DragUIWantObject::Inventory() {
    if (!inventoryController) inventoryController = engine::FindFirst<InventoryController>();
    return inventoryController.get();
}

void DragUIWantObject::ShowSlot(bool shown) {
    InventorySlot* source = slot.get();
    if (!source) return;
    source->SetEnabled(shown);
    source->gameObject().SetActive(shown);
}

void DragUIWantObject::DoneLook() {
    ShowSlot(false);
    if (engine::Image* image = wantDoneImage.get()) image->color = engine::Color::white();
    if (inSceneSprite) inSceneSprite->SetActive(true);
}

void DragUIWantObject::OnCreated() {
    Inventory();
    audioSource = GetComponent<engine::AudioSource>();
    if (!requiredItem) RiddleChecks::WarnOnce(*this, "no requiredItem");
    if (useStepIndex && RiddleChecks::Step(stepIndexPlaced)) {
        // Restored from the flag: the item was used up when it was placed,
        // so it is not used again here.
        done = true;
        DoneLook();
    }
}

// The slot is set up at every opening, not only the first, so an item
// picked up after the screen was first opened can still be dragged.
void DragUIWantObject::OnEnable() {
    if (done) return;
    InventorySlot* source = slot.get();
    if (!RiddleChecks::Linked(slot, *this, "slot") || !requiredItem) return;
    source->inventoryController = Inventory();
    source->ItemName = requiredItem->itemName;
    // Without the item the slot is hidden, so there is nothing to drag from it.
    const bool held = GameData::GetInstance()->HasItem(requiredItem->itemName);
    ShowSlot(held);
    if (held)
        if (engine::Image* image = inventoryImage.get()) image->sprite = requiredItem->itemIcon;
}

void DragUIWantObject::OnPointerIn() {
    if (done) return;
    InventoryController* inventory = Inventory();
    // The name is copied on entry, so Drop judges by what was dragged in, even if the inventory
    // has cleared its own name by the time of the release.
    dragItemName = inventory ? inventory->DragItemName : std::string();
    mouseIn = true;
}

void DragUIWantObject::OnPointerOut() {
    if (done) return;
    dragItemName.clear();
    mouseIn = false;
}

void DragUIWantObject::OnTriggerExit(engine::Collider&) { mouseIn = false; }

void DragUIWantObject::OnFrame() {
    // A release counts only with the pointer inside and a name noted; a plain click with nothing
    // in drag ends here.
    if (done || !engine::Input::ButtonReleased(0) || !mouseIn || dragItemName.empty()) return;
    Drop();
    // After a refusal or a repeatable drop this clears the name, so the pointer must come in again
    // before another drop counts. After a lasting drop done is set and the call returns at once.
    OnPointerOut();
}

void DragUIWantObject::Drop() {
    if (!requiredItem || dragItemName != requiredItem->itemName) {
        if (engine::AudioSource* source = audioSource.get()) source->PlayOneShot(dropError);
        return;
    }
    if (useStepIndex) {
        DoneLook();
        // The inventory uses up the item when one is found; otherwise the item is taken straight
        // from the game data.
        if (InventoryController* inventory = Inventory()) inventory->UseItem(requiredItem);
        else GameData::GetInstance()->RemoveItem(*requiredItem);
        done = true;
        if (engine::AudioSource* source = audioSource.get()) {
            source->Stop();
            source->PlayOneShot(dropOk);
        }
        RiddleChecks::SetStep(stepIndexPlaced, true);
    }
    // The script runs after done and the step flag are set, so it meets the finished state.
    if (PostInteractionEventBase* script = postAction.get()) script->DoAction();
    // A lasting drop needs no more frames; the repeatable kind stays enabled for the next one.
    if (useStepIndex) SetEnabled(false);
}

void DragUIWantObject::Describe(engine::TypeBuilder<DragUIWantObject>& t) {
    using D = DragUIWantObject;
    t.Base<engine::Component>();
    t.Field("requiredItem", &D::requiredItem);
    t.Field("wantDoneImage", &D::wantDoneImage);
    t.Field("inventoryImage", &D::inventoryImage);
    t.Field("slot", &D::slot);
    t.Field("dropOk", &D::dropOk);
    t.Field("dropError", &D::dropError);
    t.Field("audioSource", &D::audioSource);
    t.Field("inSceneSprite", &D::inSceneSprite);
    t.Field("stepIndexPlaced", &D::stepIndexPlaced);
    t.Field("useStepIndex", &D::useStepIndex);
    t.Field("postAction", &D::postAction);
    t.Field("inventoryController", &D::inventoryController);
    t.Field("dragItemName", &D::dragItemName);
    t.Field("mouseIn", &D::mouseIn);
    t.Field("done", &D::done);
    t.Method("OnPointerIn", &D::OnPointerIn);
    t.Method("OnPointerOut", &D::OnPointerOut);
}

}  // namespace game
