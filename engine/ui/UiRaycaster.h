#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/input/PointerEvents.h"

namespace engine {

class Canvas;
class Graphic;

// Finds the UI elements of its object's canvas under a screen point, for
// the event system: graphics with `raycastTarget`, enabled on active
// objects, not under a canvas group that blocks raycasts and inside every
// mask above them; topmost (last drawn) first. Canvases ask ahead of the
// world's collider raycaster, higher sort orders first.
class UiRaycaster : public Component, public PointerRaycaster {
public:
    int RaycastPriority() const override;
    bool RaycastActive() const override;
    void Raycast(Vector2 screenPosition, std::vector<PointerHit>& out) override;

    // The canvas it serves; null without one on its object.
    Canvas* canvas() const;

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<UiRaycaster>& t);
};

// The graphics of a canvas hit at a screen point, topmost first.
std::vector<Graphic*> RaycastCanvas(const Canvas& canvas, Vector2 screenPosition);

}  // namespace engine
