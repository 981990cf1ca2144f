#pragma once

#include "engine/core/Ref.h"
#include "game/core/PostInteractionEventBase.h"

namespace game {

class InteractionController;

// Shows the door to the second floor.
class Cottage2ndFloorDoorPostAction : public PostInteractionEventBase {
public:
    // The door shown.
    engine::Ref<InteractionController> cottage2ndFloorDoor;
    // Once this flag is set, a load no longer shows the door by this script.
    int otherStepIndex = 0;

    // Shows the door; the first time also sets the step flag.
    void DoAction() override;

    void OnCreated() override;

    static void Describe(engine::TypeBuilder<Cottage2ndFloorDoorPostAction>& t);
};

}  // namespace game
