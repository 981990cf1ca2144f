/*
 * Looks the inventory screen up afresh on each call, so no pointer to it is kept between calls.
 */
#include "game/riddles/frame/RiddleHud.h"

#include "engine/core/Lookup.h"
#include "game/player/InventoryController.h"

namespace game {

bool RiddleHud::InventoryButtonSetActive(bool active) {
    InventoryController* inventory = engine::FindFirst<InventoryController>();
    if (inventory) inventory->InventoryButtonSetActive(active);
    return inventory != nullptr;
}

}  // namespace game
