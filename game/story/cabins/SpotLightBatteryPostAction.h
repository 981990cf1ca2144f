#pragma once

#include "engine/core/Ref.h"
#include "game/core/PostInteractionEventBase.h"

namespace game {

class InteractionController;

// The battery goes into the spotlight: the spotlight's interaction is
// rewritten into a plain switch that runs `postAction` (the fuse) on every tap.
class SpotLightBatteryPostAction : public PostInteractionEventBase {
public:
    // The script the rewritten interaction runs.
    engine::Ref<PostInteractionEventBase> postAction;
    engine::Ref<InteractionController> interaction;
    // The rewritten interaction's step flag.
    int newInteractionStepIndex = 0;

    void DoAction() override;
    // Rewrites the interaction and marks the moment done; also the restore.
    void DoAction2();

    void OnCreated() override;

    static void Describe(engine::TypeBuilder<SpotLightBatteryPostAction>& t);
};

}  // namespace game
