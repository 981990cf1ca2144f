/*
 * Moves an item's picture with the pointer inside a box and passes taps on to the inventory's
 * pick-up calls. A drag records the grip offset, then each move is tried and taken back if a
 * corner leaves the box. The button is off from the start of the drag to its end, which keeps
 * dragging and tapping apart. The inventory is looked up at each use, and without one the pick-up
 * calls do nothing.
 */
#include "game/world/BrowseBoxController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "game/core/BaseItem.h"
#include "game/player/InteractionController.h"
#include "game/player/InventoryController.h"

namespace game {

// After every creation step of the load, so that the riddle interaction's
// own write of isOnCanvas (when it is created) cannot undo this one: its
// RiddleDone must leave the modal state to the box's screen.
void BrowseBoxController::OnStart() {
    // A box 400 wide gives xMin -200 and xMax 200. These limits serve CheckBoundaries only;
    // dragging tests the box itself.
    if (engine::RectTransform* box = boxRect.get()) {
        const engine::Rect r = box->rect();
        xMax = r.width * 0.5f;
        xMin = -xMax;
        yMax = r.height * 0.5f;
        yMin = -yMax;
    }
    if (InteractionController* i = interaction.get()) i->isOnCanvas = false;
}

void BrowseBoxController::OnEnable() {
    if (auto* inventory = engine::FindFirst<InventoryController>()) inventory->InventoryButtonSetActive(false);
}

// Looked up again on each call until one is found, so callers must still test for null.
engine::Button* BrowseBoxController::OwnButton() {
    if (!button) button = gameObject().GetComponent<engine::Button>();
    return button.get();
}

// Tests the picture where it stands now, so a move has to be applied before it can be judged. All
// four corners must lie in the box; if either rectangle is missing the answer is true and dragging
// is unrestricted.
bool BrowseBoxController::InsideBox() const {
    const engine::RectTransform* box = boxRect.get();
    const auto* own = gameObject().GetComponent<engine::RectTransform>();
    if (!box || !own) return true;
    for (const engine::Vector3& corner : own->GetWorldCorners())
        if (!box->ContainsWorldPoint(corner)) return false;
    return true;
}

void BrowseBoxController::OnBeginDrag(engine::PointerEventData& data) {
    // Keeps the grip point: pointer at (120, 80) and picture at (100, 50) give (20, 30), so a
    // pointer at (150, 90) later puts the picture at (130, 60). Without it the picture would jump
    // to the pointer.
    offset = engine::Vector3(data.position.x, data.position.y, 0) - transform().position();
    if (engine::Button* b = OwnButton()) b->interactable = false;
}

void BrowseBoxController::OnDrag(engine::PointerEventData& data) {
    const engine::Vector3 before = transform().position();
    // The offset's z holds the negated depth of the picture, so it is replaced by 0 here and the
    // picture keeps its own z.
    transform().SetPosition(engine::Vector3(data.position.x, data.position.y, before.z) - engine::Vector3(offset.x, offset.y, 0));
    // The whole step is undone, not just the axis that crossed the edge, so the picture does not
    // slide along a side when pulled diagonally.
    if (!InsideBox()) transform().SetPosition(before);
    if (engine::Button* b = OwnButton()) b->interactable = false;
}

void BrowseBoxController::OnEndDrag(engine::PointerEventData&) {
    if (engine::Button* b = OwnButton()) b->interactable = true;
}

void BrowseBoxController::PickUpItem() {
    auto* inventory = engine::FindFirst<InventoryController>();
    if (!inventory) return;
    // Cleared before the pop-up opens, since the same interaction is passed to it.
    if (InteractionController* i = interaction.get()) i->hasPickUpPopUpCancelEvent = false;
    inventory->PickUpItemPopUp(item.get(), interaction.get(), &gameObject());
}

void BrowseBoxController::PickUpItemSimple() {
    if (auto* inventory = engine::FindFirst<InventoryController>()) inventory->PickUpItemPopUp(item.get(), &gameObject());
}

void BrowseBoxController::PickUpItemOnCanvasSimple() {
    if (auto* inventory = engine::FindFirst<InventoryController>())
        inventory->PickUpItemOnCanvasSimple(item.get(), &gameObject());
}

void BrowseBoxController::CheckBoundaries() {
    const auto* own = gameObject().GetComponent<engine::RectTransform>();
    const engine::Rect r = own ? own->rect() : engine::Rect{};
    engine::Vector3 p = transform().localPosition();
    // The limits shrink by half the picture's size: a picture 100 wide in a box from -200 to 200
    // keeps its x within -150 and 150. Without its own rectangle the size counts as 0 and only the
    // position itself is held inside.
    p.x = engine::Mathf::Clamp(p.x, xMin + r.width * 0.5f, xMax - r.width * 0.5f);
    p.y = engine::Mathf::Clamp(p.y, yMin + r.height * 0.5f, yMax - r.height * 0.5f);
    transform().SetLocalPosition(p);
}

void BrowseBoxController::Describe(engine::TypeBuilder<BrowseBoxController>& t) {
    using C = BrowseBoxController;
    t.Base<engine::Component>();
    t.Field("boxRect", &C::boxRect);
    t.Field("xMin", &C::xMin);
    t.Field("xMax", &C::xMax);
    t.Field("yMin", &C::yMin);
    t.Field("yMax", &C::yMax);
    t.Field("item", &C::item);
    t.Field("interaction", &C::interaction);
    t.Field("simplePickUp", &C::simplePickUp);
    t.Field("refAspect", &C::refAspect);
    t.Field("button", &C::button);
    t.Field("offset", &C::offset);
    t.Method("PickUpItem", &C::PickUpItem);
    t.Method("PickUpItemSimple", &C::PickUpItemSimple);
    t.Method("PickUpItemOnCanvasSimple", &C::PickUpItemOnCanvasSimple);
    t.Method("CheckBoundaries", &C::CheckBoundaries);
}

}  // namespace game
