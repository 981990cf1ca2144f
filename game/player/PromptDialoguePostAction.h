#pragma once

#include "engine/core/Ref.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class InteractionController;

// A story script that turns an interaction into a pop-up interaction once
// its moment has come: a riddle is solved and loses its riddle, the
// condition and the lines are cleared, and the next tap opens the pop-up.
// Its step flag keeps the rewrite: a scene started with the flag set
// rewrites the interaction at once.
class PromptDialoguePostAction : public PostInteractionEventBase {
public:
    // The interaction it rewrites.
    engine::Ref<InteractionController> interaction;
    // The step flag the rewritten interaction tests from then on.
    int newInteractionStepIndex = 0;

    // Nothing once activated; otherwise the rewrite, and the step flag set.
    void DoAction() override;
    // Reads the step flag; when it is set, the rewrite runs at once.
    void OnCreated() override;

    static void Describe(engine::TypeBuilder<PromptDialoguePostAction>& t);

private:
    void Rewrite();
};

}  // namespace game
