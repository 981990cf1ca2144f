#pragma once

#include "engine/core/Vector2.h"
#include "engine/ui/Rect.h"

namespace engine {

class RectTransform;

// The point of an element's local space under a screen point (through its
// canvas's camera, or directly for an overlay); false outside any canvas.
bool ScreenPointToLocal(const RectTransform& rt, Vector2 screen, Vector2& local);
// The bounds of the element's corners in screen pixels.
Rect ScreenRectOf(const RectTransform& rt);
// Whether a screen point lies on or inside the element's rectangle.
bool RectangleContainsScreenPoint(const RectTransform& rt, Vector2 screen);

}  // namespace engine
