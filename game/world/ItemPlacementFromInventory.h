#pragma once

#include <string>
#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/OnceWarnings.h"

namespace engine {
class AudioSource;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class BaseItem;
class InventoryController;
class InventoryItem;
class IStatuePickUp;
class IStatuePlacement;
class PostInteractionEventBase;

// A statue socket: an inventory item dragged from the slots and let go over
// its collider is placed in it when the socket accepts that item; a tap on
// the placed statue (PickUpItem) offers it back, and taking it empties the
// socket in the placement script and in the saved statue pattern. Once
// every statue stands right, the socket removes itself.
class ItemPlacementFromInventory : public engine::Component {
public:
    // The item in the socket now (run time).
    engine::AssetRef<InventoryItem> placedItem;
    // The pointer is over the socket with an item being dragged (run time).
    bool inBoundary = false;
    // The dragged item's name (run time).
    std::string itemName;
    // Runs on a placement the socket accepts (optional).
    engine::Ref<PostInteractionEventBase> postAction;
    // The statue pick-up script; its statue index is this socket's index.
    engine::Ref<PostInteractionEventBase> pickUpSuccessPostAction;
    // The statue placement script.
    engine::Ref<PostInteractionEventBase> placementPostAction;
    // Item names the socket accepts.
    std::vector<std::string> validItemNames;
    // Found on first use.
    engine::Ref<InventoryController> inventory;
    // The placement sound, added when created.
    engine::Ref<engine::AudioSource> sfxPlacement;

    // A tap on the placed statue: the inventory's pick-up pop-up for it.
    void PickUpItem();

    void OnCreated() override;
    void OnFrame() override;
    void OnDestroy() override;
    void OnPointerOverEnter() override;
    void OnPointerOverExit() override;

    static void Describe(engine::TypeBuilder<ItemPlacementFromInventory>& t);

private:
    InventoryController* Inventory();
    IStatuePlacement* Placement();
    IStatuePickUp* PickUpScript();
    void TryPlace();
    void ItemPickedUp(BaseItem* item);
    OnceWarnings warnings_;
};

}  // namespace game
