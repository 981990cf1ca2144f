// The pick-up half of the inventory screen: the pop-up that confirms an item
// handed over by a tappable object, the confirmation itself, the result
// panel and its timed close, rewards and item use.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/core/GameEventManager.h"
#include "game/core/Inventory.h"
#include "game/player/InteractionController.h"
#include "game/player/InventoryController.h"

namespace game {

namespace {

// Documents take their own path through a pick-up: they pass both ConfirmKeepOut and
// RefuseForSpace, and get their own result text, picture and sound.
bool IsDocument(const BaseItem& item) { return item.type == ItemType::Docs; }

}  // namespace

// ---- The pop-up ----

void InventoryController::ShowPickUpPopUp(BaseItem& item) {
    // Remembered here because PickUpItem takes no argument and confirms whatever item was stored
    // last.
    _baseItem = &item;
    if (engine::Image* icon = PopUpimage.get()) icon->sprite = item.itemIcon;
    if (engine::Text* title = PopUpTitle.get()) title->text = item.itemName;
    SetShown(PickUpPopUp, true);
}

void InventoryController::PickUpItemPopUp(engine::AssetRef<BaseItem> item) {
    // While the pop-up is up, a further request through this overload is dropped, so the pending
    // item stays the one on screen.
    if (Shown(PickUpPopUp)) return;
    if (!item) {
        engine::Log::Warning("InventoryController: a pick-up was asked for without an item");
        return;
    }
    ShowPickUpPopUp(*item);
    tempIsOffCanvasAfterPickUp = false;
}

void InventoryController::PickUpItemPopUp(BaseItem* item, engine::GameObject* riddleObject) {
    if (!item) {
        engine::Log::Warning("InventoryController: a pick-up was asked for without an item");
        return;
    }
    // No test for an open pop-up here, unlike the asset overload: a second call replaces both the
    // pending item and the riddle object.
    ShowPickUpPopUp(*item);
    tempIsOffCanvasAfterPickUp = false;
    currentRiddleObject = riddleObject;
}

void InventoryController::PickUpItemPopUp(BaseItem* item, InteractionController* withInteraction,
                                          engine::GameObject* riddleObject) {
    PickUpItemPopUp(item, riddleObject);
    // With no item the call above has only logged, so the interaction and the flag of an earlier
    // pick-up stay as they were.
    if (!item) return;
    interaction = withInteraction;
    // Must follow the call above, which resets the flag to false. An interaction without a cancel
    // event sets it to true, and closing the result text then raises no off-canvas event.
    tempIsOffCanvasAfterPickUp = withInteraction && !withInteraction->hasPickUpPopUpCancelEvent;
}

void InventoryController::PickUpItemOnCanvasSimple(BaseItem* item, engine::GameObject* riddleObject) {
    // A one-shot: it suppresses the next off-canvas event that a cancel or a closing result text
    // would raise, and is cleared by whichever comes first.
    PickUpItemCancelKeepUIDisabled = true;
    PickUpItemPopUp(item, riddleObject);
}

// ---- Confirm and cancel ----

void InventoryController::PickUpItem() {
    SetShown(PickUpPopUp, false);
    BaseItem* item = _baseItem.get();
    if (!item) {
        engine::Log::Warning("InventoryController: the pick-up was confirmed without a pending item");
        PickUpItemCancel();
        return;
    }
    // Tested before the space check, so an item that is never carried can be taken even with a
    // full backpack.
    if (ConfirmKeepOut(*item)) return;
    // Returning here skips the riddle steps below: the riddle is not marked done, its object stays
    // visible and the interaction is kept for another try.
    if (RefuseForSpace(*item)) return;

    // Raised before the id is added: a listener that asks whether the item
    // is held sees it not yet held. The bus isolates its listeners, so the
    // raise itself cannot fail.
    GameEventManager::OnPickupItemSucceeded(item);

    if (!showPickUpItemText) {
        // No result text to close, so nothing later would consume this one-shot.
        PickUpItemCancelKeepUIDisabled = false;
        GameEventManager::OnIsOffCanvas();
    } else {
        ShowResult(item, IsDocument(*item) ? kAddedToDocumentsText : kAddedToBackpackText, IsDocument(*item));
        StartResultTimer();
    }
    // Has to run before interaction is cleared below, since it reads the riddle from it.
    InteractionRiddleDone();
    HideCurrentRiddleObject();
    if (IsDocument(*item)) PlayDocumentSound();
    else PlayItemAddedSound();

    // Skipping the result text holds for one pick-up; the next one shows it again.
    showPickUpItemText = true;
    interaction = nullptr;
    // The item is added by name, and the refresh comes after it so that the screen is updated with
    // the item already held.
    Facade().PickUpItem(item->itemName);
    UpdateData();
}

// Items that are never carried: taking one only sets its step flag.
bool InventoryController::ConfirmKeepOut(BaseItem& item) {
    if (IsDocument(item)) return false;
    const InventoryItem* entry = GameData::GetInstance()->ConvertToInventoryItem(item);
    // An item with no inventory entry counts as an ordinary one and goes on through PickUpItem.
    if (!entry || !entry->dontAddToInventory) return false;
    PlayItemAddedSound();
    UpdateData();
    showPickUpItemText = true;
    if (item.saveStepIndexOnPickUp) GameData::GetInstance()->SaveStepIndex(item.stepIndex);
    // With the one-shot set, the riddle object is hidden and neither event below is raised, so the
    // canvas state stays as it is.
    if (PickUpItemCancelKeepUIDisabled) {
        HideCurrentRiddleObject();
        PickUpItemCancelKeepUIDisabled = false;
        return true;
    }
    GameEventManager::OnPickupItemSucceeded(&item);
    GameEventManager::OnIsOffCanvas();
    return true;
}

// A full backpack refuses every item but a document; the item stays where it was.
bool InventoryController::RefuseForSpace(BaseItem& item) {
    // A pick-up that shows no result text also skips the capacity test, as there would be no panel
    // to explain the refusal.
    if (!showPickUpItemText || IsDocument(item)) return false;
    // With a capacity of 6, five held items let the sixth in, while six held items fail 6 < 6 and
    // lead to the refusal.
    if (static_cast<int>(inventoryitems.size()) < inventoryCapacity) return false;
    ShowResult(&item, kBackpackFullText, false);
    StartResultTimer();
    return true;
}

void InventoryController::PickUpItemCancel() {
    SetShown(PickUpPopUp, false);
    // Without an interaction the one-shot decides: if set, it is used up and nothing is raised.
    // With an interaction, only its own cancel setting counts.
    if (!interaction) {
        if (PickUpItemCancelKeepUIDisabled) PickUpItemCancelKeepUIDisabled = false;
        else GameEventManager::OnIsOffCanvas();
        return;
    }
    if (interaction->hasPickUpPopUpCancelEvent) GameEventManager::OnIsOffCanvas();
}

void InventoryController::InteractionRiddleDone() {
    InteractionController* riddle = interaction.get();
    if (riddle && riddle->_InteractionType == InteractionType::Riddle) riddle->RiddleDoneOnCanvas();
}

void InventoryController::HideCurrentRiddleObject() {
    if (engine::GameObject* riddle = currentRiddleObject.get()) riddle->SetActive(false);
    // Forgotten once hidden, so a later pick-up without a riddle object does not act on this one.
    currentRiddleObject = nullptr;
}

// ---- The result panel ----

void InventoryController::ShowResult(const BaseItem* item, const char* text, bool documentPicture) {
    // Exactly one of the backpack and document pictures is requested. The panel gets no countdown
    // here; a caller that wants the timed close calls StartResultTimer afterwards.
    if (engine::Image* icon = itemImage.get(); icon && item) icon->sprite = item->itemIcon;
    if (engine::Image* backpack = inventoryImage.get()) backpack->gameObject().SetActive(!documentPicture);
    if (engine::Image* documents = documentImage.get()) documents->gameObject().SetActive(documentPicture);
    if (engine::Text* label = TextPopUp.get()) label->text = text;
    SetShown(PanelTextPopup, true);
}

void InventoryController::StartResultTimer() {
    deactivateItempPickUpSuccess = true;
    // Restarted from zero, so a second result shown during a countdown gets its full time.
    timer = 0;
}

void InventoryController::TickResultText() {
    if (!deactivateItempPickUpSuccess) return;
    // If something else has hidden the panel, the countdown is dropped without an off-canvas
    // event.
    if (!Shown(PanelTextPopup)) {
        deactivateItempPickUpSuccess = false;
        timer = 0;
        return;
    }
    if (timer < kResultSeconds) timer += engine::Time::deltaTime();
    // Checked after adding the frame time, so the panel closes in the same call that reaches the
    // limit: with a limit of 2, 1.99 plus 0.02 gives 2.01 and closes.
    if (timer < kResultSeconds) return;
    deactivateItempPickUpSuccess = false;
    SetShown(PanelTextPopup, false);
    timer = 0;
    if (!tempIsOffCanvasAfterPickUp && !PickUpItemCancelKeepUIDisabled) GameEventManager::OnIsOffCanvas();
    // Cleared only after the test above has read it, so it covers this one close.
    PickUpItemCancelKeepUIDisabled = false;
}

void InventoryController::ForceClosePickUpItemTextPopUp() {
    if (!showPickUpItemText) return;
    // Settles a running countdown early under the same two conditions as TickResultText. Turning
    // the countdown off first means the tick cannot raise the event a second time.
    if (_baseItem && deactivateItempPickUpSuccess) {
        deactivateItempPickUpSuccess = false;
        if (!tempIsOffCanvasAfterPickUp && !PickUpItemCancelKeepUIDisabled) GameEventManager::OnIsOffCanvas();
    }
    PickUpItemCancelKeepUIDisabled = false;
    timer = 0;
}

void InventoryController::DeactivateItemPickUpSuccessfulText() {
    GameEventManager::OnPickupItemSucceeded(_baseItem.get());
    SetShown(PanelTextPopup, false);
}

void InventoryController::StartDisActiveTextPop() {
    if (isActiveAndEnabled()) StartRoutine(DisActiveTextPop());
}

engine::Routine InventoryController::DisActiveTextPop() {
    // This delay is separate from timer, so StartResultTimer neither shortens nor extends it.
    co_await engine::WaitSeconds(2);
    DeactivateItemPickUpSuccessfulText();
}

// ---- Rewards and use ----

void InventoryController::ItemAddedToInventoryPopUp(engine::AssetRef<InventoryItem> item) {
    if (!item) {
        engine::Log::Warning("InventoryController: a reward was given without an item");
        return;
    }
    _baseItem = item.get();
    // A reward has no confirmation step, so neither the keep-out rule nor the capacity test is
    // consulted.
    ShowResult(item.get(), kAddedToBackpackText, false);
    AddItemToInventory(item);
}

void InventoryController::AddItemToInventory(engine::AssetRef<InventoryItem> item) {
    if (!item) {
        engine::Log::Warning("InventoryController: an item was added without an item");
        return;
    }
    PlayItemAddedSound();
    Facade().PickUpItem(item->itemName);
    UpdateData();
}

void InventoryController::UseItem(engine::AssetRef<BaseItem> item) {
    if (!item) {
        engine::Log::Warning("InventoryController: an item was used without an item");
        return;
    }
    Facade().UseItem(item->itemName);
    UpdateData();
}

}  // namespace game
