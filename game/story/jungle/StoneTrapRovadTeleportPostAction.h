#pragma once

#include "engine/core/Ref.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class InteractionController;

// A zone before the stone trap that, the first time only, swaps itself for
// the next zone of the chase.
class StoneTrapRovadTeleportPostAction : public PostInteractionEventBase {
public:
    engine::Ref<InteractionController> triggerEnterInteraction;
    engine::Ref<engine::GameObject> activateThisInteraction;
    bool entered = false;

    void DoAction() override;

    static void Describe(engine::TypeBuilder<StoneTrapRovadTeleportPostAction>& t);
};

}  // namespace game
