/*
 * Runs CloseRiddle for a scene control bound to it by name; without an inventory screen the button
 * call does nothing and the off-canvas event still goes out.
 */
#include "game/riddles/frame/RiddleCanvasDisable.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameEventManager.h"
#include "game/riddles/frame/RiddleHud.h"

namespace game {

void RiddleCanvasDisable::CloseRiddle() {
    RiddleHud::InventoryButtonSetActive(true);
    GameEventManager::OnIsOffCanvas();
}

void RiddleCanvasDisable::Describe(engine::TypeBuilder<RiddleCanvasDisable>& t) {
    t.Base<engine::Component>();
    t.Method("CloseRiddle", &RiddleCanvasDisable::CloseRiddle);
}

}  // namespace game
