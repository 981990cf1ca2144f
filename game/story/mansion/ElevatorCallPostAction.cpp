/*
 * Passes the action on to the first ElevatorLoadLevel found, looked up anew on each call, so no
 * reference has to be wired.
 */
#include "game/story/mansion/ElevatorCallPostAction.h"

#include "engine/core/Lookup.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/player/ElevatorLoadLevel.h"

namespace game {

void ElevatorCallPostAction::DoAction() {
    if (ElevatorLoadLevel* elevator = engine::FindFirst<ElevatorLoadLevel>()) elevator->ElevatorCall();
}

void ElevatorCallPostAction::Describe(engine::TypeBuilder<ElevatorCallPostAction>& t) {
    t.Base<PostInteractionEventBase>();
}

}  // namespace game
