#pragma once

#include <string>
#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameData.h"

namespace game {

// The inventory screen's way into the held items and documents.
class Inventory : public engine::Component {
public:
    // The game state, taken when the component is created.
    engine::AssetRef<GameData> gameData;

    void OnCreated() override;

    // The held items and documents (GameData::GetItemsInInventory and
    // GetDocumentsInInventory), nulls included.
    std::vector<InventoryItem*> GetAllObtainedItems() const;
    std::vector<InventoryDocument*> GetAllObtainedDocuments() const;
    // GameData::AddItem.
    void PickUpItem(const std::string& itemId);
    // GameData::CanCombine; false when either id is empty.
    bool CanCombineItems(const std::string& itemId1, const std::string& itemId2) const;
    // GameData::Combine: the result, or null when the two do not combine.
    InventoryItem* CombineItems(const std::string& itemId1, const std::string& itemId2);
    // Consumes one use of the catalogue item of that name: a single-use item
    // leaves the inventory unless it is nonRemovable; a counted one loses a
    // use and leaves when none remain. An unknown id is logged and ignored.
    void UseItem(const std::string& itemId);
    // GameData::GetItemById and GetDocumentById.
    InventoryItem* GetItem(const std::string& itemId) const;
    InventoryDocument* GetDocument(const std::string& itemId) const;

    static void Describe(engine::TypeBuilder<Inventory>& t) { t.Base<engine::Component>(); }

private:
    // The state taken when created, or the world's state when used before.
    GameData& State() const;
};

}  // namespace game
