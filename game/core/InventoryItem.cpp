/*
 * Looks up a combination by numeric id in list order; the first match ends the search, even if its
 * output is unset.
 */
#include "game/core/InventoryItem.h"

namespace game {

InventoryItem* InventoryItem::CombineWith(const BaseItem* other) const {
    if (!other) return nullptr;
    for (const CombineItem& entry : combines)
        if (entry.combineWithItem && entry.combineWithItem->itemId == other->itemId) return entry.outputItem.get();
    return nullptr;
}

}  // namespace game
