/*
 * Counts the reports sent by ScrewRollAnimation and calls postAction at the fourth; the remaining
 * methods only raise canvas events.
 */
#include "game/riddles/locks/VentDoorMechanic.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameEventManager.h"
#include "game/core/PostInteractionEventBase.h"

namespace game {

// The index is ignored, so the screws may come out in any order.
void VentDoorMechanic::Unrolled(int) {
    ++screwsUnrolled;
    // Testing for exactly 4 keeps a further report from running the action again. Without an
    // action the close button stays too.
    if (screwsUnrolled != 4 || !postAction) return;
    if (closeButton) closeButton->SetActive(false);
    postAction->DoAction();
}

void VentDoorMechanic::CloseRiddle() { GameEventManager::OnIsOffCanvas(); }

void VentDoorMechanic::TurnOnUI() {
    GameEventManager::OnCommonCanvasEnable();
    GameEventManager::OnIsOffCanvas();
}

void VentDoorMechanic::Describe(engine::TypeBuilder<VentDoorMechanic>& t) {
    t.Base<engine::Component>();
    t.Field("screwsUnrolled", &VentDoorMechanic::screwsUnrolled);
    t.Field("closeButton", &VentDoorMechanic::closeButton);
    t.Field("postAction", &VentDoorMechanic::postAction);
    t.Field("screwsRolled", &VentDoorMechanic::screwsRolled);
    t.Method("CloseRiddle", &VentDoorMechanic::CloseRiddle);
    t.Method("TurnOnUI", &VentDoorMechanic::TurnOnUI);
}

}  // namespace game
