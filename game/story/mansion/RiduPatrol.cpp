/*
 * Decides at scene start whether the lantern's action is replayed or its object switched off, from
 * the steps of two other scripts.
 */
#include "game/story/mansion/RiduPatrol.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/PostActionStart.h"

namespace game {

void RiduPatrol::OnStart() {
    PostActionStart* lantern = hasPickedUpLantern.get();
    // The clocks are tested first, so with both steps set the lantern's action is not replayed.
    if (const PostActionStart* clocks = clockRiddleFinished.get();
        clocks && PostInteractionEventBase::ReadStep(clocks->stepIndex)) {
        if (lantern) lantern->gameObject().SetActive(false);
        return;
    }
    if (lantern && PostInteractionEventBase::ReadStep(lantern->stepIndex)) lantern->DoAction();
}

void RiduPatrol::Describe(engine::TypeBuilder<RiduPatrol>& t) {
    t.Base<engine::Component>();
    t.Field("clockRiddleFinished", &RiduPatrol::clockRiddleFinished);
    t.Field("hasPickedUpLantern", &RiduPatrol::hasPickedUpLantern);
}

}  // namespace game
