#pragma once

#include "engine/core/Ref.h"
#include "engine/task/Routine.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
class Animator;
}

namespace game {

class InteractionController;
class PlayerController;

// The corpse moves: the hero crouches in fear and, two seconds later, the
// corpse is gone.
class CorpseMovePostAction : public PostInteractionEventBase {
public:
    // Its trigger "Move".
    engine::Ref<engine::Animator> corpse;
    engine::Ref<InteractionController> corpseTrigger;
    engine::Ref<InteractionController> corpseTextInteraction;
    // The hero, found when created.
    engine::Ref<PlayerController> player;

    void DoAction() override;

    void OnCreated() override;

    static void Describe(engine::TypeBuilder<CorpseMovePostAction>& t);

private:
    engine::Routine CutScene();

    bool playing_ = false;
};

}  // namespace game
