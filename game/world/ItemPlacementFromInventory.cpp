/*
 * Turns a drag and drop into a placed statue and a later pick-up into an empty socket. Pointer
 * entry copies the dragged name, OnFrame waits for the release, and TryPlace looks the name up and
 * accepts or rejects it. PickUpItem only opens the pop-up; the socket is emptied in ItemPickedUp,
 * when the pick-up event names the placed item. placedItem ties these steps together: while it is
 * set, no second item can be dropped in.
 */
#include "game/world/ItemPlacementFromInventory.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/BaseItem.h"
#include "game/core/GameData.h"
#include "game/core/GameEventManager.h"
#include "game/core/InventoryItem.h"
#include "game/core/PostInteractionEventBase.h"
#include "game/player/InventoryController.h"
#include "game/riddles/frame/RiddleChecks.h"
#include "game/services/AudioData.h"
#include "game/world/IStatuePlacement.h"

namespace game {

void ItemPlacementFromInventory::OnCreated() {
    GameEventManager::OnPickUpItemSucceededEvent().Subscribe(this, &ItemPlacementFromInventory::ItemPickedUp);
    sfxPlacement = AudioData::AddEffectSource(gameObject(), &AudioData::statuePlacementSFX);
}

void ItemPlacementFromInventory::OnDestroy() {
    GameEventManager::OnPickUpItemSucceededEvent().Unsubscribe(this, &ItemPlacementFromInventory::ItemPickedUp);
}

InventoryController* ItemPlacementFromInventory::Inventory() {
    // A failed search leaves the reference empty, so the next call searches again.
    if (!inventory) inventory = engine::FindFirst<InventoryController>();
    if (!inventory) warnings_.Warn("inventory", "ItemPlacementFromInventory on ", gameObject().name, ": no inventory");
    return inventory.get();
}

IStatuePlacement* ItemPlacementFromInventory::Placement() {
    // The field has the event-script type, so the cast succeeds only if the script also implements
    // IStatuePlacement. An empty field gives null as well, and callers must test for it.
    auto* placement = dynamic_cast<IStatuePlacement*>(placementPostAction.get());
    if (!placement)
        warnings_.Warn("placement", "ItemPlacementFromInventory on ", gameObject().name,
                       ": placementPostAction is no statue placement script");
    return placement;
}

IStatuePickUp* ItemPlacementFromInventory::PickUpScript() {
    auto* pickUp = dynamic_cast<IStatuePickUp*>(pickUpSuccessPostAction.get());
    if (!pickUp)
        warnings_.Warn("pickUp", "ItemPlacementFromInventory on ", gameObject().name,
                       ": pickUpSuccessPostAction is no statue pick-up script");
    return pickUp;
}

void ItemPlacementFromInventory::OnPointerOverEnter() {
    InventoryController* inv = Inventory();
    if (inv && !inv->DragItemName.empty()) {
        // TryPlace works from this copy, not from the inventory's live drag name. Entering without
        // a drag clears inBoundary, so a plain click places nothing.
        itemName = inv->DragItemName;
        inBoundary = true;
    } else {
        inBoundary = false;
    }
}

void ItemPlacementFromInventory::OnPointerOverExit() { inBoundary = false; }

void ItemPlacementFromInventory::OnFrame() {
    // Casts directly instead of calling Placement(), which would reach its warning on each frame
    // without a suitable script.
    if (IStatuePlacement* placement = dynamic_cast<IStatuePlacement*>(placementPostAction.get());
        placement && placement->StatuesCorrect()) {
        gameObject().SetActive(false);
        return;
    }
    if (engine::Input::ButtonReleased(0) && inBoundary && !placedItem) TryPlace();
}

void ItemPlacementFromInventory::TryPlace() {
    // A dropped name the catalogue does not know places nothing.
    placedItem = GameData::GetInstance()->GetItemById(itemName);
    InventoryItem* item = placedItem.get();
    // placedItem is already set while the steps below run, so postAction can read it. If
    // validItemNames holds only "A" and "B" is dropped, the item is found, fails this test and is
    // cleared again at the end.
    if (item && std::find(validItemNames.begin(), validItemNames.end(), item->itemName) != validItemNames.end()) {
        if (InventoryController* inv = Inventory()) inv->UseItem(engine::AssetRef<BaseItem>(item));
        if (PostInteractionEventBase* script = postAction.get()) script->DoAction();
        if (engine::AudioSource* source = sfxPlacement.get()) source->Play();
        return;
    }
    // Leaves the socket empty, so OnFrame accepts another drop.
    placedItem = nullptr;
    itemName.clear();
}

void ItemPlacementFromInventory::PickUpItem() {
    InventoryItem* item = placedItem.get();
    if (!item) return;
    if (InventoryController* inv = Inventory()) inv->PickUpItemPopUp(engine::AssetRef<BaseItem>(item));
}

void ItemPlacementFromInventory::ItemPickedUp(BaseItem* picked) {
    InventoryItem* item = placedItem.get();
    // Pick-ups elsewhere raise the same event; only one with the placed item's name empties this
    // socket.
    if (!picked || !item || picked->itemName != item->itemName) return;
    IStatuePickUp* pickUp = PickUpScript();
    // Saved because StatueIndex is overwritten for the action below. Without a pick-up script it
    // is -1, and InRange is asked before it is used as an index.
    const int socket = pickUp ? pickUp->StatueIndex() : -1;
    if (pickUp) {
        if (IStatuePlacement* placement = Placement()) {
            std::vector<int>& placed = placement->PlacedStatues();
            if (RiddleChecks::InRange(socket, placed.size(), *this, "placed")) placed[static_cast<std::size_t>(socket)] = -1;
            // The action expects the statue's index, not the socket's. For socket 2 holding statue
            // 0: placed[2] becomes -1, StatueIndex is 0 during DoAction and then returns to 2, and
            // pattern[2] becomes -1 at the end.
            pickUp->StatueIndex() = placement->GetStatueSpriteRendererIndex(item->itemName);
        }
        pickUpSuccessPostAction->DoAction();
        // Puts the socket index back, since the next pick-up reads it from here.
        pickUp->StatueIndex() = socket;
    }
    // Read before placedItem is cleared, so item is not used after its reference is dropped.
    const int itemStep = item->stepIndex;
    placedItem = nullptr;
    itemName.clear();
    RiddleChecks::SetStep(itemStep, false);
    // The saved pattern is separate from the placement script's list, so the same socket is
    // emptied in both.
    std::vector<int>& pattern = GameData::GetInstance()->statueCurrentPattern;
    if (RiddleChecks::InRange(socket, pattern.size(), *this, "statueCurrentPattern"))
        pattern[static_cast<std::size_t>(socket)] = -1;
}

void ItemPlacementFromInventory::Describe(engine::TypeBuilder<ItemPlacementFromInventory>& t) {
    using C = ItemPlacementFromInventory;
    t.Base<engine::Component>();
    t.Field("placedItem", &C::placedItem);
    t.Field("inBoundary", &C::inBoundary);
    t.Field("itemName", &C::itemName);
    t.Field("postAction", &C::postAction);
    t.Field("pickUpSuccessPostAction", &C::pickUpSuccessPostAction);
    t.Field("placementPostAction", &C::placementPostAction);
    t.Field("validItemNames", &C::validItemNames);
    t.Field("inventory", &C::inventory);
    t.Field("sfxPlacement", &C::sfxPlacement);
    t.Method("PickUpItem", &C::PickUpItem);
}

}  // namespace game
