#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/input/PointerEvents.h"

namespace engine {
class Canvas;
class GameObject;
class Image;
class RectTransform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class InventoryController;

// One slot of the quick inventory's slot row: the held item it shows, a
// drag source, and a drop target for combining. Its object sits in a slot
// frame (whose image marks the selection) that is a child of the row. A
// drag lifts the frame to the end of the row so the slot draws on top,
// switches the row's layout off meanwhile, and on release puts everything
// back and tries to combine the dragged item with the one under the pointer.
class InventorySlot : public engine::Component,
                      public engine::IBeginDragHandler,
                      public engine::IDragHandler,
                      public engine::IEndDragHandler,
                      public engine::IPointerEnterHandler,
                      public engine::IPointerExitHandler {
public:
    // The slot's anchored position when it was created.
    engine::Vector2 _orgin_pos;
    // The canvas whose scale factor converts drag movement.
    engine::Ref<engine::Canvas> _can;
    // The slot's own rectangle.
    engine::Ref<engine::RectTransform> _rec;
    // Declared for authored data; not used.
    engine::Ref<engine::GameObject> _player;
    std::string ItemId;
    // The held item shown; empty for an empty slot.
    std::string ItemName;
    // The slot's own image: the item's icon.
    engine::Ref<engine::Image> ItemImage;
    // The inventory screen.
    engine::Ref<InventoryController> inventoryController;
    // The frame's position in the slot row before a drag.
    int childIndex = 0;

    void OnCreated() override;

    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;
    void OnPointerEnter(engine::PointerEventData& e) override;
    void OnPointerExit(engine::PointerEventData& e) override;

    // Combines the dragged item with the one it was dropped on, when they
    // combine; then refreshes the screen and forgets both names.
    void CheckCombine();

    // The slot frame (its parent) and the slot row (the frame's parent).
    engine::GameObject* Frame() const;
    engine::GameObject* Row() const;

    static void Describe(engine::TypeBuilder<InventorySlot>& t);

private:
    InventoryController* Screen();
    void SetRowLayout(bool on);

    // A drag of this slot is under way (it began on a held item).
    bool dragging_ = false;
};

}  // namespace game
