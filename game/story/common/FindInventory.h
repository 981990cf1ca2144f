#pragma once

namespace game {

class InventoryController;

// The scene's inventory screen, found even while the HUD that holds it is
// hidden (a cutscene hides it before giving an item); null when the scene has none.
InventoryController* FindInventory();

}  // namespace game
