#pragma once

#include "engine/core/Ref.h"
#include "game/core/PostInteractionEventBase.h"

namespace game {

class InteractionController;

// After the cage is broken: shows the zone in which the cageman comes out.
class ActivateCandleCutscenePostAction : public PostInteractionEventBase {
public:
    // The zone that starts the cageman's appearance.
    engine::Ref<InteractionController> candleCutsceneTriggerEvent;

    void OnCreated() override;
    void DoAction() override;

    static void Describe(engine::TypeBuilder<ActivateCandleCutscenePostAction>& t);
};

}  // namespace game
