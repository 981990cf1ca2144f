#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/input/PointerEvents.h"

namespace engine {
class Button;
class RectTransform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class BaseItem;
class InteractionController;

// An item's picture in a search box on a screen: it can be dragged around
// but never out of the box, and tapped (its button) to pick the item up. A
// drag never counts as a tap: the button is off while it lasts.
class BrowseBoxController : public engine::Component,
                            public engine::IBeginDragHandler,
                            public engine::IDragHandler,
                            public engine::IEndDragHandler {
public:
    // The box's rectangle.
    engine::Ref<engine::RectTransform> boxRect;
    // Half extents of the box around its centre, taken at start.
    float xMin = 0;
    float xMax = 0;
    float yMin = 0;
    float yMax = 0;
    engine::AssetRef<BaseItem> item;
    // The riddle interaction that opened the box (optional).
    engine::Ref<InteractionController> interaction;
    // Not used.
    bool simplePickUp = false;
    // Not used.
    float refAspect = 1.7777778f;
    // Its own button, found when first needed.
    engine::Ref<engine::Button> button;
    // Pointer to picture at the start of a drag.
    engine::Vector3 offset;

    // Taps: the pick-up pop-up with the interaction, the plain pop-up, and
    // the pick-up that keeps the modal state.
    void PickUpItem();
    void PickUpItemSimple();
    void PickUpItemOnCanvasSimple();
    // Clamps the picture inside the box (nothing calls it).
    void CheckBoundaries();

    void OnStart() override;
    void OnEnable() override;
    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;

    static void Describe(engine::TypeBuilder<BrowseBoxController>& t);

private:
    engine::Button* OwnButton();
    bool InsideBox() const;
};

}  // namespace game
