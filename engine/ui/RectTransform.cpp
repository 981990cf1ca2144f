/*
 * Keeps a UI element's local position and its anchored position in step. Sync compares the local
 * position with the one last written: a difference is a direct move and is read back, otherwise
 * the position is recomputed from the anchors. Geometry setters go through ChangeGeometry, which
 * captures moves in the subtree before the change and refreshes it afterwards. Sizes are not
 * stored but derived up the parent chain on each call.
 */
#include "engine/ui/RectTransform.h"

#include "engine/reflect/TypeBuilder.h"

namespace engine {

void RectTransform::Describe(TypeBuilder<RectTransform>& t) {
    t.Base<Transform>();
    t.Field("anchorMin", &RectTransform::anchorMin_);
    t.Field("anchorMax", &RectTransform::anchorMax_);
    t.Field("pivot", &RectTransform::pivot_);
    t.Field("sizeDelta", &RectTransform::sizeDelta_);
    t.Field("anchoredPosition", &RectTransform::anchoredPosition_);
}

namespace {
Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
}  // namespace

Rect RectTransform::rect() const {
    Vector2 parentSize;
    if (const auto* p = dynamic_cast<const RectTransform*>(parent())) parentSize = p->rect().size();
    // A parent without a rectangle counts as size zero, leaving just sizeDelta. With anchors 0 to
    // 1 in a parent 200 wide, a sizeDelta of -20 gives 180.
    Vector2 size = sizeDelta_ + Mul(parentSize, anchorMax_ - anchorMin_);
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference() const {
    const auto* p = dynamic_cast<const RectTransform*>(parent());
    if (!p) return {};
    Rect pr = p->rect();
    // With separate anchors the reference lies between them at the pivot's fraction: anchors 0 to
    // 1 and pivot 0.25 refer to a quarter of the parent.
    Vector2 anchor = anchorMin_ + Mul(anchorMax_ - anchorMin_, pivot_);
    return pr.min() + Mul(pr.size(), anchor);
}

void RectTransform::Sync() const {
    // Const getters call Sync, yet it may have to write the position.
    auto* self = const_cast<RectTransform*>(this);
    Vector3 lp = localPosition();
    Vector2 xy{lp.x, lp.y};
    Vector2 ref = AnchorReference();
    // The first time, a local position set before (authored, or by an
    // Instantiate at a point) wins over the authored anchored position.
    if (synced_ ? !(xy == lastLocal_) : !(xy == Vector2{})) anchoredPosition_ = xy - ref;
    Vector2 want = ref + anchoredPosition_;
    if (!(want == xy)) self->SetLocalPosition({want.x, want.y, lp.z});
    lastLocal_ = want;
    synced_ = true;
}

void RectTransform::CaptureSubtree() const {
    // An element never synced is left alone, since its first Sync decides which position wins.
    if (synced_) {
        Vector3 lp = localPosition();
        Vector2 xy{lp.x, lp.y};
        if (!(xy == lastLocal_)) {
            anchoredPosition_ = xy - AnchorReference();
            lastLocal_ = xy;
        }
    }
    for (Transform* child : children())
        if (auto* rt = dynamic_cast<RectTransform*>(child)) rt->CaptureSubtree();
}

void RectTransform::RefreshSubtree() {
    Sync();
    for (Transform* child : children())
        if (auto* rt = dynamic_cast<RectTransform*>(child)) rt->RefreshSubtree();
}

void RectTransform::Refresh() { RefreshSubtree(); }

void RectTransform::ChangeGeometry(Vector2& field, Vector2 value) {
    if (field.x == value.x && field.y == value.y) return;
    // Children keep their anchored positions: read any direct moves back
    // against the old rectangle before it changes.
    CaptureSubtree();
    field = value;
    RefreshSubtree();
}

void RectTransform::SetAnchorMin(Vector2 v) { ChangeGeometry(anchorMin_, v); }
void RectTransform::SetAnchorMax(Vector2 v) { ChangeGeometry(anchorMax_, v); }
void RectTransform::SetPivot(Vector2 v) { ChangeGeometry(pivot_, v); }
void RectTransform::SetSizeDelta(Vector2 v) { ChangeGeometry(sizeDelta_, v); }

Vector2 RectTransform::anchoredPosition() const {
    Sync();
    return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    // No Sync is needed first, as any direct move is overwritten. Recording the written position
    // stops the next Sync from taking it for a move.
    anchoredPosition_ = v;
    Vector3 lp = localPosition();
    Vector2 want = AnchorReference() + v;
    SetLocalPosition({want.x, want.y, lp.z});
    lastLocal_ = want;
    synced_ = true;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Vector2 parentSize;
    if (const auto* p = dynamic_cast<const RectTransform*>(parent())) parentSize = p->rect().size();
    Vector2 delta = sizeDelta_;
    // Solves the size formula of rect() for sizeDelta: 150 wanted across a full stretch of 200
    // gives -50.
    if (axis == Axis::Horizontal) delta.x = size - parentSize.x * (anchorMax_.x - anchorMin_.x);
    else delta.y = size - parentSize.y * (anchorMax_.y - anchorMin_.y);
    SetSizeDelta(delta);
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    Sync();
    Rect r = rect();
    return {TransformPoint({r.x, r.y, 0}), TransformPoint({r.x, r.y + r.height, 0}),
            TransformPoint({r.x + r.width, r.y + r.height, 0}), TransformPoint({r.x + r.width, r.y, 0})};
}

bool RectTransform::ContainsWorldPoint(const Vector3& world) const {
    Sync();
    Vector3 local = InverseTransformPoint(world);
    return rect().Contains({local.x, local.y});
}

void RectTransform::OnCreated() { Sync(); }

// If reparenting altered the local position, that counts as a direct move and is read back against
// the new parent; otherwise the anchored position is kept.
void RectTransform::OnParentChanged() { RefreshSubtree(); }

}  // namespace engine
