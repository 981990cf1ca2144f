#pragma once

namespace game {

// The HUD's inventory button as riddles show and hide it: through the
// scene's inventory screen.
struct RiddleHud {
    // Shows or hides the inventory button; false (and nothing happens) when
    // the scene has no inventory screen.
    static bool InventoryButtonSetActive(bool active);
};

}  // namespace game
