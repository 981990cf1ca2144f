/*
 * Passes the call from the plank's animation event on to the door script, which holds the links to
 * the candles. With no door script linked, the event has no effect.
 */
#include "game/story/cottage/PlankFallCandleLightsPostAction.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/story/cottage/DoorBlockWoodPostAction.h"

namespace game {

void PlankFallCandleLightsPostAction::TurnOffCandles() {
    if (DoorBlockWoodPostAction* door = postAction.get()) door->TurnOffCandles();
}

void PlankFallCandleLightsPostAction::Describe(engine::TypeBuilder<PlankFallCandleLightsPostAction>& t) {
    t.Base<engine::Component>();
    t.Field("postAction", &PlankFallCandleLightsPostAction::postAction);
    t.Method("TurnOffCandles", &PlankFallCandleLightsPostAction::TurnOffCandles);
}

}  // namespace game
