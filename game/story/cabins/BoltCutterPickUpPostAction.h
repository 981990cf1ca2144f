#pragma once

#include "engine/core/Ref.h"
#include "game/core/PostInteractionEventBase.h"

namespace game {

class InteractionController;

// The bolt cutter is taken: the zone of Rovad's walk through the small room opens.
class BoltCutterPickUpPostAction : public PostInteractionEventBase {
public:
    engine::Ref<InteractionController> rovadWalkTrigger;

    void DoAction() override;

    void OnCreated() override;

    static void Describe(engine::TypeBuilder<BoltCutterPickUpPostAction>& t);
};

}  // namespace game
