/*
 * Plays a song once, when another step's flag is set, then marks its own step and deactivates its
 * object, which OnCreated repeats on later loads.
 */
#include "game/story/cabins/GirlLalaPostAction.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/story/common/StoryFlags.h"

namespace game {

void GirlLalaPostAction::OnCreated() {
    if (CopyFlag(*this)) gameObject().SetActive(false);
}

void GirlLalaPostAction::DoAction() {
    // A call made before the condition holds changes nothing, so a later one can still succeed.
    if (!ReadStep(conditionStepIndex) || isActivated) return;
    if (engine::AudioSource* song = girlLala.get()) song->Play();
    MarkDone(*this);
    gameObject().SetActive(false);
}

void GirlLalaPostAction::Describe(engine::TypeBuilder<GirlLalaPostAction>& t) {
    t.Base<PostInteractionEventBase>();
    t.Field("girlLala", &GirlLalaPostAction::girlLala);
    t.Field("conditionStepIndex", &GirlLalaPostAction::conditionStepIndex);
}

}  // namespace game
