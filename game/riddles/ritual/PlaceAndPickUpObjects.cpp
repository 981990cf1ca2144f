/*
 * Handles one place where a dragged inventory item can be laid down and later taken back. Entering
 * with the pointer records what is being dragged, and OnFrame lays it down when the button is
 * released with the hero near. Laying down and picking up each switch the scene objects, set a
 * step flag and tell the ritual, so the three stay in line. The step flags are also what OnCreated
 * reads to rebuild the place, and status blocks a second item while one lies here.
 */
#include "game/riddles/ritual/PlaceAndPickUpObjects.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/BaseItem.h"
#include "game/core/GameEventManager.h"
#include "game/player/InteractionController.h"
#include "game/player/InventoryController.h"
#include "game/player/ObjectDrop.h"
#include "game/riddles/frame/RiddleChecks.h"
#include "game/riddles/ritual/GrandfatherRitualRiddle.h"

namespace game {

namespace {
// Below this height the hero is on another floor and the indicator is left alone.
constexpr float kFloorY = -2.66f;
}  // namespace

// Restores the first required object whose step flag is set and stops there, since a place holds
// one item. Entries without a partner in the other list are ignored.
void PlaceAndPickUpObjects::OnCreated() {
    for (std::size_t i = 0; i < steps.size() && i < requiredObjects.size(); ++i) {
        if (!RiddleChecks::Step(steps[i])) continue;
        BaseItem* item = requiredObjects[i].get();
        if (!item) continue;
        Show(item, static_cast<int>(i));
        // Restored as lying here, so nothing else is dropped over it.
        status = Status::placed;
        if (GrandfatherRitualRiddle* ritual = ritualRiddle.get()) ritual->PlaceItem(sideIndex, item->itemName);
        break;
    }
}

// The place listens while enabled, so that it hears its item taken back
// after any disable and enable.
void PlaceAndPickUpObjects::OnEnable() {
    // Keeps repeated enabling from subscribing twice, which could handle one pickup more than
    // once.
    if (listening_) return;
    GameEventManager::OnPickUpItemSucceededEvent().Subscribe(this, &PlaceAndPickUpObjects::ItemPickedUp);
    listening_ = true;
}

void PlaceAndPickUpObjects::OnDisable() {
    if (!listening_) return;
    GameEventManager::OnPickUpItemSucceededEvent().Unsubscribe(this, &PlaceAndPickUpObjects::ItemPickedUp);
    listening_ = false;
}

// Looks the controller up on first need and keeps it; if none is found, the next call searches
// again.
InventoryController* PlaceAndPickUpObjects::Inventory() {
    if (!inventoryController) inventoryController = engine::FindFirst<InventoryController>();
    return inventoryController.get();
}

// Expects the ObjectDrop on the first child of the marker's first child. A missing link gives
// null, and the callers then skip the indicator.
ObjectDrop* PlaceAndPickUpObjects::Indicator() const {
    const engine::GameObject* marker = wantObject.get();
    const engine::Transform* child = marker ? marker->transform().GetChild(0) : nullptr;
    const engine::Transform* grandChild = child ? child->GetChild(0) : nullptr;
    return grandChild ? grandChild->gameObject().GetComponent<ObjectDrop>() : nullptr;
}

// Shared by restoring and by laying down, and changes only what is seen and selected. The caller
// sets status, the step flag and the ritual. The pickup control gets its item before it is
// switched on, and the marker is hidden because the place is taken.
void PlaceAndPickUpObjects::Show(BaseItem* item, int index) {
    selectedItem = item;
    selectedItemIndex = index;
    if (InteractionController* pickUp = pickUpInteraction.get()) {
        pickUp->item = item;
        pickUp->gameObject().SetActive(true);
    }
    if (static_cast<std::size_t>(index) < inSceneObjects.size())
        if (engine::GameObject* shown = inSceneObjects[static_cast<std::size_t>(index)].get()) shown->SetActive(true);
    if (engine::GameObject* marker = wantObject.get()) marker->SetActive(false);
}

void PlaceAndPickUpObjects::OnFrame() {
    const engine::Transform* hero = player.get();
    const engine::GameObject* marker = wantObject.get();
    // A missing hero or marker counts as not near, so nothing can be laid down then.
    const bool near = hero && marker && std::fabs(marker->transform().position().x - hero->position().x) <= threshold;
    if (hero && hero->position().y > kFloorY)
        if (ObjectDrop* drop = Indicator()) drop->IsInTrigger = near;
    // The indicator above is updated every frame, but a drop is considered only in the frame of
    // release and only on a free place.
    if (!engine::Input::ButtonReleased(0) || status == Status::placed) return;
    if (!near || pointer != PointerStatus::_in) return;
    // Matched by the name copied when the pointer entered, so it does not depend on what the
    // inventory reports at release.
    for (const auto& required : requiredObjects)
        if (required && required->itemName == draggedItemName) {
            PlaceObject(required.get());
            return;
        }
}

// Entering without a dragged item leaves pointer unchanged, so a plain hover followed by a click
// lays nothing down.
void PlaceAndPickUpObjects::OnPointerOverEnter() {
    if (InventoryController* inv = Inventory(); inv && !inv->DragItemName.empty()) {
        pointer = PointerStatus::_in;
        draggedItemName = inv->DragItemName;
    }
    if (ObjectDrop* drop = Indicator()) drop->MouseEntered();
}

// The copied name stays, but a release outside is refused because pointer is no longer _in.
void PlaceAndPickUpObjects::OnPointerOverExit() {
    pointer = PointerStatus::_out;
    if (ObjectDrop* drop = Indicator()) drop->MouseExited();
}

// Only the first two required objects can be laid, and if both bear the same name the second index
// is used. An item that matches neither returns before anything changes.
void PlaceAndPickUpObjects::PlaceObject(BaseItem* item) {
    if (!item || status == Status::placed) return;
    int index = -1;
    for (std::size_t i = 0; i < requiredObjects.size() && i < 2; ++i)
        if (requiredObjects[i] && requiredObjects[i]->itemName == item->itemName) index = static_cast<int>(i);
    if (index < 0) return;
    Show(item, index);
    // Tells the inventory that the item is used; this happens only for a new drop, not when
    // OnCreated restores one.
    if (InventoryController* inv = Inventory()) inv->UseItem(engine::AssetRef<BaseItem>(item));
    draggedItemName.clear();
    status = Status::placed;
    pointer = PointerStatus::_out;
    // This is the flag OnCreated looks for when the place is built again.
    if (static_cast<std::size_t>(index) < steps.size()) RiddleChecks::SetStep(steps[static_cast<std::size_t>(index)], true);
    if (GrandfatherRitualRiddle* ritual = ritualRiddle.get()) ritual->PlaceItem(sideIndex, item->itemName);
}

// The event reports pickups in general, so the name is compared with the item lying here, and
// others are ignored.
void PlaceAndPickUpObjects::ItemPickedUp(BaseItem* item) {
    const BaseItem* lying = selectedItem.get();
    if (!item || !lying || item->itemName != lying->itemName) return;
    // Cleared here because PickUpItem does not touch the step flags; left set, the item would be
    // restored here on the next creation.
    if (static_cast<std::size_t>(selectedItemIndex) < steps.size())
        RiddleChecks::SetStep(steps[static_cast<std::size_t>(selectedItemIndex)], false);
    PickUpItem();
}

// Reverses Show: hides the pickup control and the scene object and brings the marker back.
void PlaceAndPickUpObjects::PickUpItem() {
    if (InteractionController* pickUp = pickUpInteraction.get()) pickUp->gameObject().SetActive(false);
    if (static_cast<std::size_t>(selectedItemIndex) < inSceneObjects.size())
        if (engine::GameObject* shown = inSceneObjects[static_cast<std::size_t>(selectedItemIndex)].get())
            shown->SetActive(false);
    if (engine::GameObject* marker = wantObject.get()) marker->SetActive(true);
    // No longer placed, so OnFrame accepts a drop again.
    status = Status::pickUp;
    if (GrandfatherRitualRiddle* ritual = ritualRiddle.get()) ritual->PickUpItem(sideIndex);
}

// Registers PickUpItem by name as well. The listening_ flag is not listed.
void PlaceAndPickUpObjects::Describe(engine::TypeBuilder<PlaceAndPickUpObjects>& t) {
    using C = PlaceAndPickUpObjects;
    t.Base<engine::Component>();
    t.Field("steps", &C::steps);
    t.Field("requiredObjects", &C::requiredObjects);
    t.Field("inSceneObjects", &C::inSceneObjects);
    t.Field("draggedItemName", &C::draggedItemName);
    t.Field("selectedItem", &C::selectedItem);
    t.Field("selectedItemIndex", &C::selectedItemIndex);
    t.Field("wantObject", &C::wantObject);
    t.Field("pickUpInteraction", &C::pickUpInteraction);
    t.Field("status", &C::status);
    t.Field("pointer", &C::pointer);
    t.Field("player", &C::player);
    t.Field("threshold", &C::threshold);
    t.Field("ritualRiddle", &C::ritualRiddle);
    t.Field("sideIndex", &C::sideIndex);
    t.Field("inventoryController", &C::inventoryController);
    t.Method("PickUpItem", &C::PickUpItem);
}

}  // namespace game
