/*
 * Reads two step flags at creation and marks its own on interaction, with no sequence in between.
 */
#include "game/story/factory/StealthAndLightsPosAction.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/story/common/StoryFlags.h"

namespace game {

void StealthAndLightsPosAction::OnCreated() {
    CopyFlag(*this);
    // Taken as it is, without inversion: a set flag gives true. It is not read again afterwards.
    areLightsOn = ReadStep(lightsOffStepIndex);
}

void StealthAndLightsPosAction::DoAction() { MarkDone(*this); }

void StealthAndLightsPosAction::Describe(engine::TypeBuilder<StealthAndLightsPosAction>& t) {
    using C = StealthAndLightsPosAction;
    t.Base<PostInteractionEventBase>();
    t.Field("lightsOffStepIndex", &C::lightsOffStepIndex);
    t.Field("areLightsOn", &C::areLightsOn);
}

}  // namespace game
