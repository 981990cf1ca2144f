#pragma once

#include "engine/core/Ref.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class ZedidDirozAfterElevatorDialogueFirstPostAction;

// The end script of the talk after the lift: the HUD comes back, the fan
// riddles show, and the talk is marked done.
class ZedidDirozAfterElevatorDialogueFinished : public PostInteractionEventBase {
public:
    engine::Ref<ZedidDirozAfterElevatorDialogueFirstPostAction> first;

    void DoAction() override;

    static void Describe(engine::TypeBuilder<ZedidDirozAfterElevatorDialogueFinished>& t);
};

}  // namespace game
