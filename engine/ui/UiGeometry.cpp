/*
 * Converts between screen points and an element's local space, through the root canvas above the
 * element.
 */
#include "engine/ui/UiGeometry.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
const Canvas* CanvasOf(const RectTransform& rt) {
    Canvas* c = rt.gameObject().GetComponentInParent<Canvas>();
    return c ? c->rootCanvas() : nullptr;
}
}  // namespace

// On failure local is left untouched, so callers must check the result before reading it.
bool ScreenPointToLocal(const RectTransform& rt, Vector2 screen, Vector2& local) {
    const Canvas* canvas = CanvasOf(rt);
    if (!canvas) return false;
    Vector3 p = rt.InverseTransformPoint(canvas->ScreenToWorld(screen));
    local = {p.x, p.y};
    return true;
}

Rect ScreenRectOf(const RectTransform& rt) {
    const Canvas* canvas = CanvasOf(rt);
    auto corners = rt.GetWorldCorners();
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const Vector3& c : corners) {
        // Without a canvas the world x and y are taken as screen pixels.
        Vector2 s = canvas ? canvas->WorldToScreen(c) : Vector2(c);
        x0 = std::min(x0, s.x), y0 = std::min(y0, s.y), x1 = std::max(x1, s.x), y1 = std::max(y1, s.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Tests in local space, so a rotated element is matched by its real shape and not by its larger
// screen bounds.
bool RectangleContainsScreenPoint(const RectTransform& rt, Vector2 screen) {
    Vector2 local;
    return ScreenPointToLocal(rt, screen, local) && rt.rect().Contains(local);
}

}  // namespace engine
