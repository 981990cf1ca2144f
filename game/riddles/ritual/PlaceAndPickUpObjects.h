#pragma once

#include <string>
#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class BaseItem;
class GrandfatherRitualRiddle;
class InteractionController;
class InventoryController;
class ObjectDrop;

// One of the ritual's two places: an inventory item dragged onto it, with
// the hero near, is placed there; tapping the placed object picks it up
// again. Each accepted item has a step flag set while it lies here, so the
// place is restored when the scene loads.
class PlaceAndPickUpObjects : public engine::Component {
public:
    enum class Status { none = 0, placed = 1, pickUp = 2 };
    enum class PointerStatus { _out = 0, _in = 1 };

    // The flag set while the item of the same position lies here.
    std::vector<int> steps;
    // The items it takes (the first two) and the objects that show each on the place.
    std::vector<engine::AssetRef<BaseItem>> requiredObjects;
    std::vector<engine::Ref<engine::GameObject>> inSceneObjects;
    // Run time: the item being dragged over it, and the one lying here.
    std::string draggedItemName;
    engine::AssetRef<BaseItem> selectedItem;
    int selectedItemIndex = 0;
    // The empty-place marker; its child 0's child 0 carries the drop indicator.
    engine::Ref<engine::GameObject> wantObject;
    // The item interaction that picks the placed item up again.
    engine::Ref<InteractionController> pickUpInteraction;
    Status status = Status::none;
    PointerStatus pointer = PointerStatus::_out;
    // The hero, and the largest horizontal distance for a drop.
    engine::Ref<engine::Transform> player;
    float threshold = 2;
    engine::Ref<GrandfatherRitualRiddle> ritualRiddle;
    // Which of the ritual's places this is.
    int sideIndex = 0;
    // Found when first needed.
    engine::Ref<InventoryController> inventoryController;

    // Puts `item` here when it is one this place takes.
    void PlaceObject(BaseItem* item);
    // The placed item was taken back.
    void PickUpItem();

    void OnCreated() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnPointerOverEnter() override;
    void OnPointerOverExit() override;

    static void Describe(engine::TypeBuilder<PlaceAndPickUpObjects>& t);

private:
    InventoryController* Inventory();
    ObjectDrop* Indicator() const;
    void Show(BaseItem* item, int index);
    void ItemPickedUp(BaseItem* item);
    bool listening_ = false;
};

}  // namespace game
