#include "game/riddles/frame/RiddleHud.h"

#include "game/core/ByNameCalls.h"
#include "game/core/PendingCalls.h"

namespace game {

bool RiddleHud::InventoryButtonSetActive(bool active) {
    using Inventory = PendingCalls::InventoryController;
    engine::Component* inventory = ByNameCalls::FindInScene(Inventory::type);
    return inventory && ByNameCalls::Call(inventory, Inventory::InventoryButtonSetActive, active);
}

}  // namespace game
