/*
 * Runs the HUD's inventory: the quick panel with its item slots, the item info panel and the
 * button icons. UpdateData turns the ids held in GameData into the item and document lists and
 * then into slot contents, so the slots show a change in holdings only after it has run. The
 * toggle, the item info and the HUD events change the state, the selected slot or the panels at
 * once, while OnFrame brings along what depends on them, such as the settings button and the
 * selection frame. Closing is animated, so the panel stays visible for a moment after the state is
 * already Exit.
 */
#include "game/player/InventoryController.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/core/GameEventManager.h"
#include "game/core/Inventory.h"
#include "game/player/InsideDocumentItemPickUp.h"
#include "game/player/InteractionController.h"
#include "game/player/InventorySlot.h"
#include "game/player/PlayerController.h"
#include "game/player/ToyDrawer.h"
#include "game/services/AudioData.h"

namespace game {

namespace {

const engine::Color kPlainFrame{1, 1, 1, 1};
const engine::Color kSelectedFrame{0, 1, 0, 1};

void MoveDown(engine::GameObject* button, float by) {
    if (!button) return;
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&button->transform())) {
        engine::Vector2 at = rect->anchoredPosition();
        rect->SetAnchoredPosition({at.x, at.y - by});
    }
}

engine::Image* ImageOf(engine::GameObject* object) {
    return object ? object->GetComponent<engine::Image>() : nullptr;
}

}  // namespace

// ---- Lifecycle ----

void InventoryController::OnCreated() {
    MoveDown(SettingsButton.get(), kButtonDrop);
    MoveDown(BtnDoc.get(), kButtonDrop);
    MoveDown(InventoryButton.get(), kButtonDrop);

    // Capacity is counted from the layout: the active children of the quick inventory's first
    // child. A row of 8 with 2 switched off gives 6. Without the panel or the row it stays 0. The
    // count comes before UpdateData, which switches slot objects off.
    inventoryCapacity = 0;
    if (engine::GameObject* quick = QuickInventory.get()) {
        if (engine::Transform* row = quick->transform().GetChild(0)) {
            for (int i = 0; i < row->childCount(); ++i)
                if (row->GetChild(i)->gameObject().activeSelf()) ++inventoryCapacity;
        } else {
            engine::Log::Warning("InventoryController: the quick inventory has no slot row; no item has room");
        }
    } else {
        engine::Log::Warning("InventoryController: no quick inventory linked; no item has room");
    }

    if (!isForNPC) _playerController = engine::FindFirst<PlayerController>();
    inventory = gameObject().GetComponent<Inventory>();
    if (!inventory) {
        engine::Log::Warning("InventoryController on ", gameObject().name, ": no Inventory beside it; one is added");
        inventory = gameObject().AddComponent<Inventory>();
    }
    toyDrawer = engine::FindFirst<ToyDrawer>();
    postActions = engine::GameObject::Find("PostActions");

    SetShown(BtnDoc, false);
    inventoryState = InventoryState::Exit;
    UpdateInventoryIconStates();

    GameEventManager::OnPickUpItemEvent().Subscribe(
        this, static_cast<void (InventoryController::*)(engine::AssetRef<BaseItem>)>(&InventoryController::PickUpItemPopUp));
    // Both HUD events are subscribed at creation and not on enabling, because the enable event has
    // to reach this object while OnCommonCanvasDisable has it switched off.
    GameEventManager::OnCommonCanvasDisableEvent().Subscribe(this, &InventoryController::OnCommonCanvasDisable);
    GameEventManager::OnCommonCanvasEnableEvent().Subscribe(this, &InventoryController::OnCommonCanvasEnable);
    UpdateData();
}

void InventoryController::OnEnable() { RestoreFlip(); }

void InventoryController::OnFrame() {
    // The hero may not exist yet when this object is created, so the search is repeated each frame
    // until one is found. A companion's inventory (isForNPC) skips it.
    if (!isForNPC && !_playerController) _playerController = engine::FindFirst<PlayerController>();
    RestoreFlip();
    TickResultText();
    MirrorSettingsButton();
    WatchItemInfo();
}

// Creates the Inventory on demand, so the reference is valid even if this runs before OnCreated;
// GetInventory gives the bare pointer, which may be null.
Inventory& InventoryController::Facade() {
    if (!inventory) inventory = gameObject().AddComponent<Inventory>();
    return *inventory;
}

Inventory* InventoryController::GetInventory() const { return inventory.get(); }

// Reads the object's own switch and not its parents', so a panel under a hidden parent still
// counts as shown. An unlinked object counts as hidden.
bool InventoryController::Shown(const engine::Ref<engine::GameObject>& object) const {
    return object && object->activeSelf();
}

void InventoryController::SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->SetActive(shown);
}

// ---- Each frame ----

void InventoryController::MirrorSettingsButton() {
    engine::GameObject* settings = SettingsButton.get();
    engine::GameObject* source = InventoryButton.get();
    if (!settings || !source) return;
    // Unlike Shown, this also counts the parents: an inventory button that is switched on beneath
    // a hidden parent still hides the settings button.
    const bool shown = source->activeInHierarchy();
    if (settings->activeSelf() != shown) settings->SetActive(shown);
    // The parts are looked up once: this runs every frame.
    if (!mirror_.looked) {
        mirror_ = {source->GetComponent<engine::Button>(), settings->GetComponent<engine::Button>(), ImageOf(source),
                   ImageOf(settings), true};
    }
    engine::Button* from = mirror_.fromButton.get();
    engine::Button* to = mirror_.toButton.get();
    if (from && to && to->enabled() != from->enabled()) to->SetEnabled(from->enabled());
    engine::Image* fromImage = mirror_.fromImage.get();
    engine::Image* toImage = mirror_.toImage.get();
    if (fromImage && toImage) {
        toImage->raycastTarget = fromImage->raycastTarget;
        toImage->color = fromImage->color;
    }
}

// Keeps the selection tied to the info panel. While the panel is up, the selection ends when its
// slot has no name, as FillSlots leaves a slot without an item, and the panel goes with it. Once
// the panel is down, whoever hid it, the frame turns plain and the selection is dropped at the
// next frame.
void InventoryController::WatchItemInfo() {
    InventorySlot* selected = currentlySelectedSlot.get();
    if (!selected) return;
    if (Shown(itemInfo)) {
        if (!selected->ItemName.empty()) return;
        TintFrame(selected, kPlainFrame);
        currentlySelectedSlot = nullptr;
        SetShown(itemInfo, false);
        return;
    }
    TintFrame(selected, kPlainFrame);
    currentlySelectedSlot = nullptr;
}

void InventoryController::TintFrame(InventorySlot* slot, const engine::Color& color) {
    if (!slot) return;
    if (engine::Image* frame = ImageOf(slot->Frame())) frame->color = color;
}

// ---- The quick inventory ----

void InventoryController::InventoryButtonSetActive(bool active) { SetShown(InventoryButton, active); }

// One button opens and closes the quick inventory. A hero who is not idle blocks it; without a
// hero that test is skipped. While the document tab is open the tap is passed to the tab and the
// panel is not toggled here.
void InventoryController::ToggleQuickInventory() {
    PlayerController* hero = _playerController.get();
    if (hero && hero->_PlayerStatus != PlayerStatus::idle) return;
    if (inventoryState == InventoryState::OnQuickAndDocument) {
        DocumentTabOnclick();
        return;
    }
    // Read before either branch, since opening shows the panel at once and the later lines still
    // need the state from before the tap.
    const bool wasOpen = Shown(QuickInventory);
    if (hero) hero->Idle();
    if (wasOpen) CloseQuickInventoryAnimated();
    else OpenQuickInventory();
    SetShown(BtnDoc, !wasOpen);
    if (wasOpen && isActiveAndEnabled()) closingDocumentTab_ = StartRoutine(CloseDocumentTabLater());
    UpdateInventoryIconStates();
    PlayToggleSound();
}

void InventoryController::OpenQuickInventory() {
    // A close still under way would hide the panel that is opening again.
    StopRoutine(closingQuickInventory_);
    inventoryState = InventoryState::OnQuickInventory;
    GameEventManager::OnIsOnCanvas();
    SetShown(QuickInventory, true);
    // A close asked for just before a hide was never played; it must not play now.
    if (engine::GameObject* quick = QuickInventory.get())
        if (auto* animator = quick->GetComponent<engine::Animator>()) animator->ResetTrigger("close");
}

// The state and the modal flag are released right away, but the panel itself must stay visible
// while its closing animation plays. CloseQuickInventoryLater hides it after kCloseSeconds, and
// the handle kept here lets OpenQuickInventory stop that.
void InventoryController::CloseQuickInventoryAnimated() {
    inventoryState = InventoryState::Exit;
    GameEventManager::OnIsOffCanvas();
    if (engine::GameObject* quick = QuickInventory.get())
        if (auto* animator = quick->GetComponent<engine::Animator>()) animator->SetTrigger("close");
    SetShown(itemInfo, false);
    if (isActiveAndEnabled()) closingQuickInventory_ = StartRoutine(CloseQuickInventoryLater());
}

engine::Routine InventoryController::CloseQuickInventoryLater() {
    co_await engine::WaitSeconds(kCloseSeconds);
    CloseQuickInventory();
}

// Hides the panel and nothing more; in the animated close, the state and the modal flag were dealt
// with when the closing began.
void InventoryController::CloseQuickInventory() { SetShown(QuickInventory, false); }

// The close picture goes on the button whose tap closes what was opened last: the inventory button
// while just the quick inventory is open, the document button once the document tab is open too.
// Buttons without an image are skipped.
void InventoryController::UpdateInventoryIconStates() {
    engine::Image* inventoryPicture = ImageOf(InventoryButton.get());
    engine::Image* documentPicture = ImageOf(BtnDoc.get());
    auto set = [](engine::Image* image, const engine::AssetRef<engine::Sprite>& sprite) {
        if (image) image->sprite = sprite;
    };
    switch (inventoryState) {
        case InventoryState::Exit:
            set(inventoryPicture, InventoryDefaultIcon);
            set(documentPicture, DocumentsDefaultIcon);
            break;
        case InventoryState::OnQuickInventory:
            set(inventoryPicture, ClosePanelIcon);
            set(documentPicture, DocumentsDefaultIcon);
            break;
        case InventoryState::OnQuickAndDocument:
            set(inventoryPicture, InventoryDefaultIcon);
            set(documentPicture, ClosePanelIcon);
            break;
        case InventoryState::OnDocFullInfo: break;
    }
}

// ---- Refresh ----

void InventoryController::UpdateData() {
    // FillSlots reads the list that ReadHeld rebuilds, so swapping the two would show the holdings
    // of the previous refresh.
    ReadHeld();
    FillSlots();
    UpdateDocumentList();
}

void InventoryController::ReadHeld() {
    inventoryitems.clear();
    inventoryDocuments.clear();
    GameData& data = *GameData::GetInstance();
    // Held ids that name no catalogue entry (an older save, a changed
    // catalogue) are passed over: they show nowhere and take no room.
    auto unknown = [&](const std::string& id) {
        // insert reports true for the first sighting alone, so an unknown id is logged once and
        // not at each refresh.
        if (unknownIds_.insert(id).second)
            engine::Log::Warning("InventoryController: held id \"", id, "\" names no catalogue entry; it is passed over");
    };
    const std::vector<InventoryItem*> items = Facade().GetAllObtainedItems();
    // The same index serves the item list and data.itemIds, so this relies on the facade giving
    // one entry per held id, in order, with null for an unknown one. Ids key, x, lamp with x
    // unknown give two listed items and a warning naming x.
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i]) inventoryitems.emplace_back(items[i]);
        else unknown(data.itemIds[i]);
    }
    const std::vector<InventoryDocument*> documents = Facade().GetAllObtainedDocuments();
    for (std::size_t i = 0; i < documents.size(); ++i) {
        if (documents[i]) inventoryDocuments.emplace_back(documents[i]);
        else unknown(data.docIds[i]);
    }
}

void InventoryController::FillSlots() {
    engine::GameObject* quick = QuickInventory.get();
    engine::Transform* row = quick ? quick->transform().GetChild(0) : nullptr;
    const int frames = row ? row->childCount() : 0;
    // The smaller number wins, so neither list is overrun: 8 frames and 6 linked slots use 6, and
    // with 9 items held the first 6 are shown. Without a panel or row it is 0 and the loops do
    // nothing.
    const int slots = std::min(frames, static_cast<int>(_InventorySlots.size()));
    // The slots are emptied before any is filled. With 3 items after a refresh that had 5, the
    // last two would otherwise keep their old names, and WatchItemInfo needs the empty name to
    // close the info of a lost item.
    for (int i = 0; i < slots; ++i) {
        if (InventorySlot* slot = _InventorySlots[static_cast<std::size_t>(i)].get()) {
            slot->ItemName.clear();
            slot->gameObject().SetActive(false);
        }
    }
    // Items beyond the slots stay held and show once a slot frees.
    const int shown = std::min(slots, static_cast<int>(inventoryitems.size()));
    for (int i = 0; i < shown; ++i) {
        InventorySlot* slot = _InventorySlots[static_cast<std::size_t>(i)].get();
        if (!slot) continue;
        const InventoryItem& item = *inventoryitems[static_cast<std::size_t>(i)];
        slot->gameObject().SetActive(true);
        slot->ItemName = item.itemName;
        if (!item.itemIcon && iconlessItems_.insert(item.itemName).second)
            engine::Log::Warning("InventoryController: item \"", item.itemName, "\" has no icon");
        // A slot that starts hidden takes its image when first shown, which may
        // come after this call: it shows its own image either way.
        engine::Image* icon = slot->ItemImage ? slot->ItemImage.get() : slot->gameObject().GetComponent<engine::Image>();
        // An empty sprite is assigned as well, so a slot does not keep the picture of the item it
        // held before.
        if (icon) icon->sprite = item.itemIcon;
    }
}

// ---- Item info ----

void InventoryController::ShowItemInfo(InventorySlot* slot) {
    // A tap on a slot opens, switches or closes the info panel. Tapping lamp opens it with a green
    // frame; tapping key then turns the lamp's frame plain and the key's green and keeps the panel
    // open; tapping key again hides it. Items are compared by ItemName, the same name that looks
    // them up in the catalogue.
    if (!slot || slot->ItemName.empty()) return;
    const InventoryItem* item = GameData::GetInstance()->GetItemById(slot->ItemName);
    if (!item) {
        engine::Log::Warning("InventoryController: no catalogue item \"", slot->ItemName, "\" for its info");
        return;
    }
    if (engine::Image* icon = itemInfoImage.get()) icon->sprite = item->itemIcon;
    if (engine::Text* text = itemInfoText.get()) text->text = item->itemName;
    InventorySlot* selected = currentlySelectedSlot.get();
    if (selected && selected->ItemName != slot->ItemName) TintFrame(selected, kPlainFrame);
    TintFrame(slot, kSelectedFrame);
    if (!Shown(itemInfo)) {
        currentlySelectedSlot = slot;
        SetShown(itemInfo, true);
    } else if (selected && selected->ItemName == slot->ItemName) {
        // The frame turns white and the selection goes in the next frame's watch.
        SetShown(itemInfo, false);
    } else {
        currentlySelectedSlot = slot;
    }
    if (Shown(documentTab)) DocumentTabOnclick();
}

// ---- The HUD ----

void InventoryController::OnCommonCanvasDisable() {
    // Both panels are hidden outright, with no closing animation, because this object is about to
    // be switched off and its frame work ends with it.
    if (Shown(documentTab)) SetShown(documentTab, false);
    if (Shown(QuickInventory)) SetShown(QuickInventory, false);
    // Resetting the state here means the HUD comes back closed, since OnCommonCanvasEnable shows
    // the object and leaves the panels and the state alone.
    inventoryState = InventoryState::Exit;
    UpdateInventoryIconStates();
    gameObject().SetActive(false);
    // The mirror stops with this object, so the settings button follows now.
    MirrorSettingsButton();
}

void InventoryController::OnCommonCanvasEnable() {
    gameObject().SetActive(true);
    MirrorSettingsButton();
}

// ---- Sounds ----

void InventoryController::PlaySound(const engine::AssetRef<engine::AudioClip>& clip, float volume) {
    engine::AudioSource* source = sfx.get();
    if (!source) {
        engine::Log::Warning("InventoryController: no sound source linked");
        return;
    }
    // One source serves the toggle, pick-up, document and combine sounds, so clip and volume are
    // both set anew before Play; otherwise the last sound's volume would carry over.
    source->clip = clip;
    source->volume = volume;
    source->Play();
}

void InventoryController::PlayToggleSound() {
    // Without an audio catalogue the toggle stays silent and nothing is logged; the other sound
    // methods below do the same.
    if (AudioData* audio = AudioData::Catalogue()) PlaySound(audio->inventoryToggle, audio->inventoryToggleVolume);
}

void InventoryController::PlayItemAddedSound() {
    if (AudioData* audio = AudioData::Catalogue())
        PlaySound(audio->inventoryItemPickUp, audio->inventoryItemPickUpVolume);
}

void InventoryController::PlayDocumentSound() {
    if (AudioData* audio = AudioData::Catalogue()) PlaySound(audio->inventoryDocFlip, audio->inventoryDocFlipVolume);
}

void InventoryController::PlayCombineSound() {
    if (AudioData* audio = AudioData::Catalogue())
        PlaySound(audio->inventoryItemCombine, audio->inventoryItemCombineVolume);
}

// ---- Registration ----

void InventoryController::Describe(engine::TypeBuilder<InventoryController>& t) {
    using C = InventoryController;
    t.Base<engine::Component>();
    // The quoted names are what the fields are registered under, so a member can be renamed in C++
    // as long as its string stays the same.
    t.Field("isForNPC", &C::isForNPC);
    t.Field("DragItemName", &C::DragItemName);
    t.Field("DropItemName", &C::DropItemName);
    t.Field("_InventorySlots", &C::_InventorySlots);
    t.Field("inventoryCapacity", &C::inventoryCapacity);
    t.Field("inventoryitems", &C::inventoryitems);
    t.Field("inventoryDocuments", &C::inventoryDocuments);
    t.Field("inventory", &C::inventory);
    t.Field("PageIn", &C::PageIn);
    t.Field("PageNumberShower", &C::PageNumberShower);
    t.Field("ShortInfoShower", &C::ShortInfoShower);
    t.Field("TitleDocumentShower", &C::TitleDocumentShower);
    t.Field("InfoDocumentShower", &C::InfoDocumentShower);
    t.Field("ImageDocument", &C::ImageDocument);
    t.Field("ImageDocumentBack", &C::ImageDocumentBack);
    t.Field("imageDoc", &C::imageDoc);
    t.Field("ReadButton", &C::ReadButton);
    t.Field("_baseItem", &C::_baseItem);
    t.Field("PickUpPopUp", &C::PickUpPopUp);
    t.Field("PickUpItemCancelKeepUIDisabled", &C::PickUpItemCancelKeepUIDisabled);
    t.Field("PopUpTitle", &C::PopUpTitle);
    t.Field("PopUpimage", &C::PopUpimage);
    t.Field("FullScreenInfo", &C::FullScreenInfo);
    t.Field("IsBack", &C::IsBack);
    t.Field("anim", &C::anim);
    t.Field("postActions", &C::postActions);
    t.Field("CanFlip", &C::CanFlip);
    t.Field("documentTab", &C::documentTab);
    t.Field("QuickInventory", &C::QuickInventory);
    t.Field("TextPopUp", &C::TextPopUp);
    t.Field("PanelTextPopup", &C::PanelTextPopup);
    t.Field("toyDrawer", &C::toyDrawer);
    t.Field("_playerController", &C::_playerController);
    t.Field("interaction", &C::interaction);
    t.Field("currentRiddleObject", &C::currentRiddleObject);
    t.Field("BtnDoc", &C::BtnDoc);
    t.Field("InventoryButton", &C::InventoryButton);
    t.Field("SettingsButton", &C::SettingsButton);
    t.Field("InventoryDefaultIcon", &C::InventoryDefaultIcon);
    t.Field("DocumentsDefaultIcon", &C::DocumentsDefaultIcon);
    t.Field("ClosePanelIcon", &C::ClosePanelIcon);
    t.Field("inventoryState", &C::inventoryState);
    t.Field("sfx", &C::sfx);
    t.Field("itemPickUp", &C::itemPickUp);
    t.Field("itemImage", &C::itemImage);
    t.Field("inventoryImage", &C::inventoryImage);
    t.Field("documentImage", &C::documentImage);
    t.Field("itemPickUpInteraction", &C::itemPickUpInteraction);
    t.Field("showPickUpItemText", &C::showPickUpItemText);
    t.Field("insideDocument", &C::insideDocument);
    t.Field("DocumentImageZoomHolder", &C::DocumentImageZoomHolder);
    t.Field("DocumentImageZoomImage", &C::DocumentImageZoomImage);
    t.Field("DocumentImageZoomImageBack", &C::DocumentImageZoomImageBack);
    t.Field("itemInfo", &C::itemInfo);
    t.Field("itemInfoImage", &C::itemInfoImage);
    t.Field("itemInfoText", &C::itemInfoText);
    t.Field("currentlySelectedSlot", &C::currentlySelectedSlot);
    t.Field("timer", &C::timer);
    t.Field("deactivateItempPickUpSuccess", &C::deactivateItempPickUpSuccess);
    t.Field("tempIsOffCanvasAfterPickUp", &C::tempIsOffCanvasAfterPickUp);

    t.Method("InventoryButtonSetActive", &C::InventoryButtonSetActive);
    t.Method("ToggleQuickInventory", &C::ToggleQuickInventory);
    t.Method("RefreshInventory", &C::RefreshInventory);
    t.Method("UpdateData", &C::UpdateData);
    t.Method("CloseQuickInventory", &C::CloseQuickInventory);
    t.Method("ShowItemInfo", &C::ShowItemInfo);
    t.Method("OnCommonCanvasDisable", &C::OnCommonCanvasDisable);
    t.Method("OnCommonCanvasEnable", &C::OnCommonCanvasEnable);
    t.Method("UseItem", &C::UseItem);
    t.Method("AddItemToInventory", &C::AddItemToInventory);
    t.Method("ItemAddedToInventoryPopUp", &C::ItemAddedToInventoryPopUp);
    t.Method("PickUpItemPopUp", static_cast<void (C::*)(engine::AssetRef<BaseItem>)>(&C::PickUpItemPopUp));
    t.Method("PickUpItem", &C::PickUpItem);
    t.Method("PickUpItemCancel", &C::PickUpItemCancel);
    t.Method("PlayItemAddedSound", &C::PlayItemAddedSound);
    t.Method("SetBaseItem", &C::SetBaseItem);
    t.Method("SetUICanvelEvent", &C::SetUICanvelEvent);
    t.Method("ForceClosePickUpItemTextPopUp", &C::ForceClosePickUpItemTextPopUp);
    t.Method("DeactivateItemPickUpSuccessfulText", &C::DeactivateItemPickUpSuccessfulText);
    // The registered name differs from the method behind it: DisActiveTextPop leads to
    // StartDisActiveTextPop.
    t.Method("DisActiveTextPop", &C::StartDisActiveTextPop);
    t.Method("DocumentTabOnclick", &C::DocumentTabOnclick);
    t.Method("CloseDocumentTab", &C::CloseDocumentTab);
    t.Method("NextPage", &C::NextPage);
    t.Method("PreviousPage", &C::PreviousPage);
    t.Method("ReadDocument", &C::ReadDocument);
    t.Method("ExitDocument", &C::ExitDocument);
    t.Method("ZoomInDocumentImage", &C::ZoomInDocumentImage);
    t.Method("CloseZoomDocumentImage", &C::CloseZoomDocumentImage);
    t.Method("Flip", &C::Flip);
    t.Method("FlipZoom", &C::FlipZoom);
    // Two overloads share one registered name and differ in their parameters: none, or an Image
    // pointer. The casts tell them apart.
    t.Method("ChangeImage", static_cast<void (C::*)()>(&C::ChangeImage));
    t.Method("ChangeImage", static_cast<void (C::*)(engine::Image*)>(&C::ChangeImage));
}

}  // namespace game
