#pragma once

#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/BaseItem.h"
#include "game/core/CombineItem.h"

namespace game {

// A carriable object of the item catalogue.
class InventoryItem : public BaseItem {
public:
    // Taking the item does not put it into the inventory.
    bool dontAddToInventory = false;
    // What this item combines with, in the order tried.
    std::vector<CombineItem> combines;
    // The item that replaces this one when it is upgraded.
    engine::AssetRef<InventoryItem> upgradedItem;

    // The output of the first combination whose partner has the same numeric
    // itemId as `other`; null when none has (or `other` is null).
    InventoryItem* CombineWith(const BaseItem* other) const;

    static void Describe(engine::TypeBuilder<InventoryItem>& t) {
        t.Base<BaseItem>();
        t.Field("dontAddToInventory", &InventoryItem::dontAddToInventory);
        t.Field("combines", &InventoryItem::combines);
        t.Field("upgradedItem", &InventoryItem::upgradedItem);
    }
};

}  // namespace game
