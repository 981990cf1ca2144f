/*
 * Holds what the layouts share: finding the children, aligning a block, placing a child and asking
 * an element for its preferred size. RebuildLayout drives a whole tree in two passes over active
 * objects. The first goes from the leaves up so that parents measure finished children, the second
 * from the root down so that nested layouts work in the rectangles their parents gave them.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SizeFitter.h"
#include "engine/ui/Text.h"

namespace engine {

void RectOffset::Describe(TypeBuilder<RectOffset>& t) {
    t.Field("left", &RectOffset::left);
    t.Field("right", &RectOffset::right);
    t.Field("top", &RectOffset::top);
    t.Field("bottom", &RectOffset::bottom);
}

void LayoutGroup::Describe(TypeBuilder<LayoutGroup>& t) {
    t.Base<Component>();
    t.Field("padding", &LayoutGroup::padding);
    t.Field("childAlignment", &LayoutGroup::childAlignment);
}

// Null when the object has a plain Transform; callers must check.
RectTransform* LayoutGroup::rect() const { return dynamic_cast<RectTransform*>(&transform()); }

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* child : transform().children())
        if (auto* rt = dynamic_cast<RectTransform*>(child); rt && rt->gameObject().activeSelf()) out.push_back(rt);
    return out;
}

void LayoutGroup::Place(RectTransform& child, float x, float y, float width, float height) {
    // Both anchors go to the parent's top-left corner, so the size delta is the whole size and a
    // stretched child stops stretching.
    child.SetAnchorMin({0, 1});
    child.SetAnchorMax({0, 1});
    child.SetSizeDelta({width, height});
    Vector2 pivot = child.pivot();
    // Layout y runs down and anchored y runs up, hence the minus sign. A 100 by 40 child with a
    // centred pivot at (10, 20) gets the anchored position (60, -40).
    child.SetAnchoredPosition({x + pivot.x * width, -(y + (1 - pivot.y) * height)});
}

float LayoutGroup::StartOffset(int axis, float required) const {
    RectTransform* rt = rect();
    if (!rt) return 0;
    Rect r = rt->rect();
    float available = axis == 0 ? r.width - padding.horizontal() : r.height - padding.vertical();
    float fraction = axis == 0 ? HorizontalFraction(childAlignment) : VerticalFraction(childAlignment);
    // When the block is larger than the space, the difference is negative and a nonzero fraction
    // moves the start before the padding edge.
    return (axis == 0 ? padding.left : padding.top) + (available - required) * fraction;
}

Vector2 PreferredSizeOf(const GameObject& object) {
    // Layout groups get a pass of their own so that they win over a text or image wherever they
    // stand in the component list.
    for (Component* c : object.components()) {
        if (auto* group = dynamic_cast<LayoutGroup*>(c); group && group->enabled()) return group->PreferredSize();
    }
    for (Component* c : object.components()) {
        if (auto* text = dynamic_cast<Text*>(c); text && text->enabled()) return text->PreferredSize();
        if (auto* image = dynamic_cast<Image*>(c); image && image->enabled() && image->sprite && image->sprite->texture) {
            // Native size at the reference density of 100 pixels per unit.
            float ppu = image->sprite->pixelsPerUnit > 0 ? image->sprite->pixelsPerUnit : 100;
            return image->sprite->pixelSize() * (100 / ppu);
        }
    }
    if (auto* rt = dynamic_cast<const RectTransform*>(&object.transform())) return rt->rect().size();
    return {};
}

namespace {

void SizesBottomUp(GameObject& object) {
    if (!object.activeInHierarchy()) return;
    // Children come first because a group's or fitter's result here can depend on their sizes.
    for (Transform* child : object.transform().children()) SizesBottomUp(child->gameObject());
    for (Component* c : object.components()) {
        if (auto* group = dynamic_cast<LayoutGroup*>(c); group && group->enabled()) group->Apply();
        if (auto* fitter = dynamic_cast<SizeFitter*>(c); fitter && fitter->enabled()) fitter->Apply();
    }
}

void PositionsTopDown(GameObject& object) {
    if (!object.activeInHierarchy()) return;
    for (Component* c : object.components())
        if (auto* group = dynamic_cast<LayoutGroup*>(c); group && group->enabled()) group->Apply();
    // Children follow their parent's groups, which may just have resized them. Fitters do not run
    // again in this pass.
    for (Transform* child : object.transform().children()) PositionsTopDown(child->gameObject());
}

}  // namespace

void RebuildLayout(GameObject& root) {
    SizesBottomUp(root);
    PositionsTopDown(root);
}

}  // namespace engine
