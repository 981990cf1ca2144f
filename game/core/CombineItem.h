#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {

class InventoryItem;

// One combination an item offers: with which item, and what comes out.
struct CombineItem {
    // The item this one combines with (matched by numeric itemId).
    engine::AssetRef<InventoryItem> combineWithItem;
    // The result.
    engine::AssetRef<InventoryItem> outputItem;

    static void Describe(engine::TypeBuilder<CombineItem>& t) {
        t.Field("combineWithItem", &CombineItem::combineWithItem);
        t.Field("outputItem", &CombineItem::outputItem);
    }
};

}  // namespace game
