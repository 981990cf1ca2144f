#pragma once

#include "engine/ui/RectTransform.h"

namespace game {

// Sets a UI rectangle's width and height (canvas units) whatever its
// anchors, as the screen scalers do.
struct RectSize {
    static void Set(engine::RectTransform& rect, float width, float height) {
        rect.SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
        rect.SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
    }
};

}  // namespace game
