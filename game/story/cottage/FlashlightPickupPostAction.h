#pragma once

#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/core/Ref.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace game {

class BaseItem;
class InteractionController;
class InventoryItem;

// The flashlight is taken from the bed: the hero carries it, and the axe
// comes within reach.
class FlashlightPickupPostAction : public PostInteractionEventBase {
public:
    engine::Ref<engine::GameObject> flashLightOnZedid;
    engine::Ref<engine::GameObject> flashLightOnBed;
    engine::Ref<InteractionController> axePickUpInteraction;
    engine::AssetRef<InventoryItem> flashLight;
    engine::Ref<engine::GameObject> axeOnTheWall;
    engine::Ref<engine::GameObject> axeOnTheWallInteraction;
    engine::Ref<engine::SpriteRenderer> flashlightHolder;
    std::vector<engine::Ref<engine::GameObject>> previousActions;

    // Restores from the flag, or listens for the flashlight's pick-up for
    // the rest of the component's life.
    void OnCreated() override;
    void OnDestroy() override;
    // The flashlight carried; a second call changes nothing.
    void DoAction() override;
    // A pick-up succeeded: acts when it is the flashlight.
    void OnPickUpFlashlightsucceeded(BaseItem* item);

    static void Describe(engine::TypeBuilder<FlashlightPickupPostAction>& t);

private:
    bool listening_ = false;
};

}  // namespace game
