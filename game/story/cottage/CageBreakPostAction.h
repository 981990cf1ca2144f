#pragma once

#include "engine/core/Ref.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
class GameObject;
}

namespace game {

class InteractionController;

// The cage breaks open: the open door replaces the closed one, the crying
// and its random sounds go, the broken cage's interaction replaces the
// whole one, and the zone of the next moment shows.
class CageBreakPostAction : public PostInteractionEventBase {
public:
    engine::Ref<engine::GameObject> cageDoorOpened;
    engine::Ref<engine::GameObject> cageDoorClosed;
    // The crying's zone and the random sounds' zone, hidden once broken.
    engine::Ref<InteractionController> triggerEvent;
    engine::Ref<InteractionController> randomAudioTriggerEvent;
    engine::Ref<InteractionController> notBrokenCageInteraction;
    engine::Ref<InteractionController> brokenCageInteraction;
    engine::Ref<engine::GameObject> paperman;
    // Hidden when created; shown once the cage is broken.
    engine::Ref<InteractionController> activateCandleCutSceneTriggerEvent;

    void OnCreated() override;
    void DoAction() override;

    static void Describe(engine::TypeBuilder<CageBreakPostAction>& t);
};

}  // namespace game
