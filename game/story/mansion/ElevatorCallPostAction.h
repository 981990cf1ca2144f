#pragma once

#include "game/core/PostInteractionEventBase.h"

namespace game {

// The floor's call button: calls the scene's elevator to this floor, or
// does nothing in a scene without one.
class ElevatorCallPostAction : public PostInteractionEventBase {
public:
    void DoAction() override;

    static void Describe(engine::TypeBuilder<ElevatorCallPostAction>& t);
};

}  // namespace game
