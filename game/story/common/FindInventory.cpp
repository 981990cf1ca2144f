/*
 * Searches the active inventories first and the inactive ones only when that fails, so an active
 * screen wins over a hidden one.
 */
#include "game/story/common/FindInventory.h"

#include "engine/core/Lookup.h"
#include "game/player/InventoryController.h"

namespace game {

InventoryController* FindInventory() {
    if (InventoryController* shown = engine::FindFirst<InventoryController>()) return shown;
    auto all = engine::FindAllIncludingInactive<InventoryController>();
    return all.empty() ? nullptr : all.front();
}

}  // namespace game
