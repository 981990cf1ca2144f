#pragma once

#include "engine/core/Ref.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class InteractionController;

// The approach to the stone trap: the trap's own zone takes over from the
// first one.
class StoneTrapFirstTriggerPostAction : public PostInteractionEventBase {
public:
    engine::Ref<InteractionController> trapTrigger;
    engine::Ref<InteractionController> triggerA;

    void DoAction() override;

    static void Describe(engine::TypeBuilder<StoneTrapFirstTriggerPostAction>& t);
};

}  // namespace game
