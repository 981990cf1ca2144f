/*
 * Lays children out in a row and reports the size that row needs. Apply measures the widths first,
 * shares out the free space, then hands each child's position and size to Place. PreferredSize
 * adds up the same measurements without moving anything, which lets an enclosing layout or a size
 * fitter ask before Apply has run.
 */
#include "engine/ui/HorizontalLayout.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void HorizontalLayout::Describe(TypeBuilder<HorizontalLayout>& t) {
    t.Base<LayoutGroup>();
    t.Field("spacing", &HorizontalLayout::spacing);
    t.Field("childControlWidth", &HorizontalLayout::childControlWidth);
    t.Field("childControlHeight", &HorizontalLayout::childControlHeight);
    t.Field("childForceExpandWidth", &HorizontalLayout::childForceExpandWidth);
    t.Field("childForceExpandHeight", &HorizontalLayout::childForceExpandHeight);
    t.Field("reverseArrangement", &HorizontalLayout::reverseArrangement);
}

namespace {
Vector2 SizeOf(const RectTransform& child, bool controlled) {
    return controlled ? PreferredSizeOf(child.gameObject()) : child.rect().size();
}
}  // namespace

void HorizontalLayout::Apply() {
    RectTransform* own = rect();
    if (!own) return;
    std::vector<RectTransform*> children = LayoutChildren();
    if (children.empty()) return;
    if (reverseArrangement) std::reverse(children.begin(), children.end());
    const Rect r = own->rect();
    const float availableWidth = r.width - padding.horizontal();
    const float availableHeight = r.height - padding.vertical();
    const float n = static_cast<float>(children.size());

    // Widths are measured before anything is placed, because the share of free space and the start
    // offset both depend on the total.
    std::vector<float> widths;
    float total = spacing * (n - 1);
    for (RectTransform* c : children) {
        widths.push_back(std::max(0.0f, SizeOf(*c, childControlWidth).x));
        total += widths.back();
    }
    const float extra = availableWidth - total;
    // With 320 available, spacing 10 and three children of 50, total is 170 and extra 150, so each
    // cell grows by 50 to 100 and the cells start 110 apart. Children that overflow are never
    // shrunk.
    const float share = childForceExpandWidth && extra > 0 ? extra / n : 0;
    float x = childForceExpandWidth && extra > 0 ? padding.left : StartOffset(0, total);
    for (std::size_t i = 0; i < children.size(); ++i) {
        RectTransform& c = *children[i];
        float cell = widths[i] + share;
        float width = childControlWidth ? cell : widths[i];
        // A child that keeps its own width is aligned inside its wider cell; a controlled one
        // fills the cell, so this is 0.
        float offsetInCell = (cell - width) * HorizontalFraction(childAlignment);
        float height = childControlHeight
                           ? (childForceExpandHeight ? availableHeight : SizeOf(c, true).y)
                           : c.rect().height;
        float y = StartOffset(1, height);
        Place(c, x + offsetInCell, y, width, height);
        x += cell + spacing;
    }
}

Vector2 HorizontalLayout::PreferredSize() const {
    std::vector<RectTransform*> children = LayoutChildren();
    // The empty check also keeps the unsigned size() - 1 from wrapping round.
    float width = padding.horizontal() + (children.empty() ? 0 : spacing * (children.size() - 1));
    float height = 0;
    for (RectTransform* c : children) {
        Vector2 size = SizeOf(*c, childControlWidth || childControlHeight);
        Vector2 own = c->rect().size();
        width += childControlWidth ? size.x : own.x;
        height = std::max(height, childControlHeight ? size.y : own.y);
    }
    return {width, height + padding.vertical()};
}

}  // namespace engine
