#pragma once

namespace engine {
class GameObject;
}

namespace game {

// The shared HUD's no-energy panel, shown while the played character (the
// hero or the companion) is exhausted: child 0 of child 2 of the object
// tagged "CommonCanvas".
class NoEnergyPanel {
public:
    // The panel; null when there is no HUD or it has no such child.
    static engine::GameObject* Find();
};

}  // namespace game
