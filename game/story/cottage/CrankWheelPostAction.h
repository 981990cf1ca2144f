#pragma once

#include "engine/core/Ref.h"
#include "game/core/PostInteractionEventBase.h"
#include "game/world/CrankWheelController.h"

namespace game {

// Fits the crank on the crank wheel.
class CrankWheelPostAction : public PostInteractionEventBase {
public:
    // The wheel the crank goes on.
    engine::Ref<CrankWheelController> wheelController;

    // Places the crank and sets the step flag.
    void DoAction() override;

    void OnCreated() override;

    static void Describe(engine::TypeBuilder<CrankWheelPostAction>& t);
};

}  // namespace game
