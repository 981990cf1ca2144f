#pragma once

#include "engine/core/Ref.h"
#include "engine/task/Routine.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
class Animator;
}

namespace game {

class InteractionController;
class PianoRiddleController;

// The piano played right: the riddle closes and the woman's picture frame
// swings open on the hidden door behind it.
class PianoRiddleDonePostAction : public PostInteractionEventBase {
public:
    engine::Ref<engine::Animator> womanFrameAnim;
    engine::Ref<InteractionController> hiddenDoorLoadLevel;
    engine::Ref<InteractionController> pianoRiddle;
    engine::Ref<PianoRiddleController> pianoRiddleController;

    void DoAction() override;
    void OnCreated() override;

    static void Describe(engine::TypeBuilder<PianoRiddleDonePostAction>& t);

private:
    engine::Routine FrameOpens();
};

}  // namespace game
