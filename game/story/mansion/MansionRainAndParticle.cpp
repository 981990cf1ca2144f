/*
 * Switches on the rain's sound and particle objects at creation if the step flag is set.
 */
#include "game/story/mansion/MansionRainAndParticle.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/story/common/StoryFlags.h"

namespace game {

void MansionRainAndParticle::OnCreated() {
    // Nothing is switched off while the flag is clear, so both objects must be authored inactive
    // for the yard to start dry.
    if (!CopyFlag(*this)) return;
    if (engine::GameObject* sound = rainSFX.get()) sound->SetActive(true);
    if (engine::GameObject* rain = rainParticle.get()) rain->SetActive(true);
}

void MansionRainAndParticle::Describe(engine::TypeBuilder<MansionRainAndParticle>& t) {
    t.Base<PostInteractionEventBase>();
    t.Field("rainSFX", &MansionRainAndParticle::rainSFX);
    t.Field("rainParticle", &MansionRainAndParticle::rainParticle);
}

}  // namespace game
