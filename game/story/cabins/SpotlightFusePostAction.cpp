/*
 * Flips the referenced spotlight between lit and dark, deciding from the light's own IsOn, so a
 * change made elsewhere is respected.
 */
#include "game/story/cabins/SpotlightFusePostAction.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/world/SpotLightTrigger.h"

namespace game {

void SpotlightFusePostAction::DoAction() {
    SpotLightTrigger* light = spotlight.get();
    // With no spotlight set the call does nothing.
    if (!light) return;
    if (light->IsOn) light->LightOff();
    else light->LightOn();
}

void SpotlightFusePostAction::Describe(engine::TypeBuilder<SpotlightFusePostAction>& t) {
    t.Base<PostInteractionEventBase>();
    t.Field("spotlight", &SpotlightFusePostAction::spotlight);
}

}  // namespace game
