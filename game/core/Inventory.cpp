/*
 * Forwards inventory requests to the game state, which holds the items and documents; what is
 * added here is a check for empty ids and the counting of uses. Every request goes through
 * State(), so calls also work before OnCreated has run.
 */
#include "game/core/Inventory.h"

#include "engine/core/Log.h"

namespace game {

using namespace engine;

void Inventory::OnCreated() { gameData = GameData::GetInstance(); }

// While gameData is unset, the instance is fetched on each call and not stored.
GameData& Inventory::State() const { return gameData ? *gameData : *GameData::GetInstance(); }

std::vector<InventoryItem*> Inventory::GetAllObtainedItems() const { return State().GetItemsInInventory(); }

std::vector<InventoryDocument*> Inventory::GetAllObtainedDocuments() const {
    return State().GetDocumentsInInventory();
}

void Inventory::PickUpItem(const std::string& itemId) { State().AddItem(itemId); }

bool Inventory::CanCombineItems(const std::string& itemId1, const std::string& itemId2) const {
    if (itemId1.empty() || itemId2.empty()) return false;
    return State().CanCombine(itemId1, itemId2);
}

InventoryItem* Inventory::CombineItems(const std::string& itemId1, const std::string& itemId2) {
    return State().Combine(itemId1, itemId2);
}

void Inventory::UseItem(const std::string& itemId) {
    InventoryItem* item = State().GetItemById(itemId);
    if (!item) {
        Log::Warning("UseItem: no catalogue item \"", itemId, "\"");
        return;
    }
    // -1 marks an item without a use count.
    if (item->multipleUse == -1) {
        if (!item->nonRemovable) State().RemoveItem(itemId);
        return;
    }
    // The count lives on the shared catalogue entry and is not saved.
    --item->multipleUse;
    // A count of 2 drops to 1 and the item stays; the next use reaches 0 and removes it, whatever
    // nonRemovable says.
    if (item->multipleUse == 0) State().RemoveItem(itemId);
}

InventoryItem* Inventory::GetItem(const std::string& itemId) const { return State().GetItemById(itemId); }

InventoryDocument* Inventory::GetDocument(const std::string& itemId) const {
    return State().GetDocumentById(itemId);
}

}  // namespace game
