/*
 * The panel is found by child position, with null tested at each step, so reordering the HUD's
 * children would make this return a different object.
 */
#include "game/player/NoEnergyPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

engine::GameObject* NoEnergyPanel::Find() {
    engine::GameObject* hud = engine::GameObject::FindWithTag("CommonCanvas");
    engine::Transform* holder = hud ? hud->transform().GetChild(2) : nullptr;
    engine::Transform* panel = holder ? holder->GetChild(0) : nullptr;
    return panel ? &panel->gameObject() : nullptr;
}

}  // namespace game
