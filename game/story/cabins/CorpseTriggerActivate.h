#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/core/Ref.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
class GameObject;
}

namespace game {

class BaseItem;
class InteractionController;
class InventoryItem;

// The purple shrine statue beside the corpse: picking it up takes it from
// the shelf, and this script then opens the corpse's zone.
class CorpseTriggerActivate : public PostInteractionEventBase {
public:
    // The corpse's zone, shown.
    engine::Ref<InteractionController> trigger;
    // The statue's catalogue entry, matched by item name.
    engine::AssetRef<InventoryItem> purpleMosque;
    // The statue standing in the scene.
    engine::Ref<engine::GameObject> purpleMosqueSprite;
    // The statue's pick-up.
    engine::Ref<InteractionController> mosquePickUp;

    void DoAction() override;
    // Listener of the inventory's pick-ups while the moment has not happened.
    void OnItemPickUpSuccessful(BaseItem* item);

    void OnCreated() override;
    void OnDestroy() override;

    static void Describe(engine::TypeBuilder<CorpseTriggerActivate>& t);

private:
    void StopListening();

    bool listening_ = false;
};

}  // namespace game
