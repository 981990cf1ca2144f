#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class GameObject;
class RectTransform;

// Space kept free inside a layout's rectangle, in its units.
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    // left + right, and top + bottom.
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }

    static void Describe(TypeBuilder<RectOffset>& t);
};

// The base of layouts that place their object's active children. A layout
// runs each frame before pointer events and drawing; switched off (for
// example while a child is dragged) it leaves the children where they are.
class LayoutGroup : public Component {
public:
    // Space kept free inside the rectangle.
    RectOffset padding;
    // Where the children sit when they need less room than there is.
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Places the children in the object's rectangle.
    virtual void Apply() = 0;
    // The size the children need, padding included.
    virtual Vector2 PreferredSize() const = 0;

    static void Describe(TypeBuilder<LayoutGroup>& t);

protected:
    RectTransform* rect() const;
    // The active children with a rectangle, in order.
    std::vector<RectTransform*> LayoutChildren() const;
    // Puts a child's rectangle at (x, y) from the parent's top-left corner with the given size.
    static void Place(RectTransform& child, float x, float y, float width, float height);
    // Where a block of `required` size starts along an axis (0 x, 1 y from the top).
    float StartOffset(int axis, float required) const;
};

// The size an element would like: a layout's preferred size, a text's, a
// sprite image's native size, or its current size.
Vector2 PreferredSizeOf(const GameObject& object);

// Runs the layouts and size fitters of a tree: sizes bottom up, then
// positions top down.
void RebuildLayout(GameObject& root);

}  // namespace engine
