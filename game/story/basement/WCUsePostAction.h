#pragma once

#include "engine/core/Ref.h"
#include "engine/task/Routine.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class DialogueInteractionController;
class InteractionController;

// The basement's toilet: a long fade, the flush (this object's own sound)
// and the hero's remark. Once used, the toilet offers nothing more.
class WCUsePostAction : public PostInteractionEventBase {
public:
    static constexpr float kFadeSeconds = 5;

    engine::Ref<InteractionController> popupInteraction;
    engine::Ref<DialogueInteractionController> selfDialogue;

    void DoAction() override;

    void OnCreated() override;

    static void Describe(engine::TypeBuilder<WCUsePostAction>& t);

private:
    engine::Routine Use();
    bool using_ = false;
};

}  // namespace game
