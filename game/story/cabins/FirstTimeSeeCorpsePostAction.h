#pragma once

#include "engine/core/Ref.h"
#include "engine/task/Routine.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
class AudioSource;
class SpriteRenderer;
}  // namespace engine

namespace game {

class InteractionController;

// The hero sees the corpse for the first time: a second's pause, a sting.
class FirstTimeSeeCorpsePostAction : public PostInteractionEventBase {
public:
    // The zone that runs this script, hidden once it has.
    engine::Ref<InteractionController> triggerInteraction;
    // The corpse's faces; authored, read by nothing.
    engine::Ref<engine::SpriteRenderer> currentFace;
    engine::Ref<engine::SpriteRenderer> currentHurt;
    engine::Ref<engine::SpriteRenderer> angryFace;
    engine::Ref<engine::AudioSource> sfx;

    void DoAction() override;

    void OnCreated() override;

    static void Describe(engine::TypeBuilder<FirstTimeSeeCorpsePostAction>& t);

private:
    engine::Routine SeeCorpse();
};

}  // namespace game
