#pragma once

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {

// An early inventory panel no scene code links to; its buttons close it or
// go to the scene "MainMenu".
class InventoryUIController : public engine::Component {
public:
    // Hides this panel's object.
    void BackToGame();
    // Loads the scene "MainMenu".
    void BackToMainMenu();

    static void Describe(engine::TypeBuilder<InventoryUIController>& t) {
        t.Base<engine::Component>();
        t.Method("BackToGame", &InventoryUIController::BackToGame);
        t.Method("BackToMainMenu", &InventoryUIController::BackToMainMenu);
    }
};

}  // namespace game
