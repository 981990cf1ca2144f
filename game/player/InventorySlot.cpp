/*
 * Turns pointer events on a slot into a drag that ends in an attempt to combine two items. The
 * slot being dragged writes its item name into the inventory screen, and the slot the pointer
 * enters writes its own name beside it. The names are kept there because source and target are
 * different objects. On release the source slot undoes its visual changes, then CheckCombine reads
 * both names and clears them.
 */
#include "game/player/InventorySlot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SizeFitter.h"
#include "game/core/Inventory.h"
#include "game/player/InventoryController.h"

namespace game {

void InventorySlot::OnCreated() {
    // Null when the transform is not a rectangle; the slot then cannot be moved, though a drag can
    // still combine items.
    _rec = dynamic_cast<engine::RectTransform*>(&transform());
    if (engine::RectTransform* rect = _rec.get()) _orgin_pos = rect->anchoredPosition();
    ItemImage = gameObject().GetComponent<engine::Image>();
}

InventoryController* InventorySlot::Screen() {
    // Looked up on first use and kept; while none is found, each call searches again, and callers
    // must handle null.
    if (!inventoryController) inventoryController = engine::FindFirst<InventoryController>();
    return inventoryController.get();
}

engine::GameObject* InventorySlot::Frame() const { return gameObject().parentObject(); }

engine::GameObject* InventorySlot::Row() const {
    engine::GameObject* frame = Frame();
    return frame ? frame->parentObject() : nullptr;
}

void InventorySlot::SetRowLayout(bool on) {
    engine::GameObject* row = Row();
    if (!row) return;
    if (auto* layout = row->GetComponent<engine::LayoutGroup>()) layout->SetEnabled(on);
    if (auto* fitter = row->GetComponent<engine::SizeFitter>()) fitter->SetEnabled(on);
}

void InventorySlot::OnBeginDrag(engine::PointerEventData&) {
    // An empty slot never sets dragging_, so the later drag and release events are ignored too.
    if (ItemName.empty()) return;
    InventoryController* screen = Screen();
    if (!screen) {
        engine::Log::Warning("InventorySlot on ", gameObject().name, ": no inventory screen; the drag is ignored");
        return;
    }
    dragging_ = true;
    screen->DragItemName = ItemName;
    // Off before the frame is moved, because a live layout group places children by sibling order
    // and would shift the row.
    SetRowLayout(false);
    if (engine::GameObject* frame = Frame()) {
        childIndex = frame->transform().GetSiblingIndex();
        frame->transform().SetAsLastSibling();
    }
    // Lets the pointer reach the slot beneath the dragged icon, which otherwise would block its
    // enter event.
    if (engine::Image* image = ItemImage.get()) image->raycastTarget = false;
}

void InventorySlot::OnDrag(engine::PointerEventData& e) {
    if (!dragging_) return;
    engine::RectTransform* rect = _rec.get();
    if (!rect) return;
    // Converts screen movement to canvas units: a delta of 30 at scale 1.5 moves the slot 20. The
    // fallback of 1 avoids dividing by zero.
    const float scale = _can && _can->scaleFactor > 0 ? _can->scaleFactor : 1.0f;
    rect->SetAnchoredPosition(rect->anchoredPosition() + e.delta / scale);
}

void InventorySlot::OnEndDrag(engine::PointerEventData&) {
    if (!dragging_) return;
    dragging_ = false;
    if (engine::RectTransform* rect = _rec.get()) rect->SetAnchoredPosition(_orgin_pos);
    if (engine::Image* image = ItemImage.get()) image->raycastTarget = true;
    // Put back before the layout is switched on, so the row is laid out in its original order.
    if (engine::GameObject* frame = Frame()) frame->transform().SetSiblingIndex(childIndex);
    SetRowLayout(true);
    CheckCombine();
}

void InventorySlot::OnPointerEnter(engine::PointerEventData&) {
    InventoryController* screen = Screen();
    if (screen && !screen->DragItemName.empty()) screen->DropItemName = ItemName;
}

void InventorySlot::OnPointerExit(engine::PointerEventData&) {
    InventoryController* screen = Screen();
    // Leaving a slot forgets it as the target, so a release outside the slots finds no drop name.
    if (screen && !screen->DragItemName.empty()) screen->DropItemName.clear();
}

void InventorySlot::CheckCombine() {
    InventoryController* screen = Screen();
    if (!screen) return;
    if (screen->DragItemName.empty() && screen->DropItemName.empty()) return;
    if (Inventory* facade = screen->GetInventory()) {
        if (facade->CanCombineItems(screen->DragItemName, screen->DropItemName)) {
            facade->CombineItems(screen->DragItemName, screen->DropItemName);
            screen->PlayCombineSound();
        }
    }
    // Refreshed whether or not the items combined, and the names are cleared either way, so
    // nothing carries over into the next drag.
    screen->UpdateData();
    screen->DragItemName.clear();
    screen->DropItemName.clear();
}

void InventorySlot::Describe(engine::TypeBuilder<InventorySlot>& t) {
    using S = InventorySlot;
    t.Base<engine::Component>();
    t.Field("_orgin_pos", &S::_orgin_pos);
    t.Field("_can", &S::_can);
    t.Field("_rec", &S::_rec);
    t.Field("_player", &S::_player);
    t.Field("ItemId", &S::ItemId);
    t.Field("ItemName", &S::ItemName);
    t.Field("ItemImage", &S::ItemImage);
    t.Field("inventoryController", &S::inventoryController);
    t.Field("childIndex", &S::childIndex);
    t.Method("CheckCombine", &S::CheckCombine);
}

}  // namespace game
