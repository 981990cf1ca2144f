/*
 * Moves a content rectangle under a view rectangle and keeps the scroll bars and the change event
 * in step with it. Bounds measures both in the view's local space; drags, bar moves, positions set
 * from code and the per-frame glide all become a delta for MoveContent. OnAfterFrame measures the
 * content's speed while a drag lasts and afterwards uses it for the glide, or springs the content
 * back. pointerMotion_ marks movement that began with the pointer, and NotifyIfMoved raises the
 * event only while it is set.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UiGeometry.h"

namespace engine {

void ScrollView::Describe(TypeBuilder<ScrollView>& t) {
    t.Base<Component>();
    t.Field("content", &ScrollView::content);
    t.Field("viewport", &ScrollView::viewport);
    t.Field("horizontal", &ScrollView::horizontal);
    t.Field("vertical", &ScrollView::vertical);
    t.Field("movementType", &ScrollView::movementType);
    t.Field("elasticity", &ScrollView::elasticity);
    t.Field("inertia", &ScrollView::inertia);
    t.Field("decelerationRate", &ScrollView::decelerationRate);
    t.Field("horizontalScrollbar", &ScrollView::horizontalScrollbar);
    t.Field("verticalScrollbar", &ScrollView::verticalScrollbar);
    t.Field("onValueChanged", &ScrollView::onValueChanged);
    t.Method("SetHorizontalNormalizedPosition", &ScrollView::SetHorizontalNormalizedPosition);
    t.Method("SetVerticalNormalizedPosition", &ScrollView::SetVerticalNormalizedPosition);
}

namespace {
float& Axis(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Axis(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
// Resistance past an edge: the result keeps the sign of `over`, grows ever slower and stays below
// viewSize. In a view of 100, a pull of 100 shows as (1 - 1 / 1.55) * 100, about 35.5.
float RubberDelta(float over, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1.0f : 1.0f);
}
}  // namespace

RectTransform* ScrollView::view() const {
    if (RectTransform* v = viewport.get()) return v;
    return dynamic_cast<RectTransform*>(&transform());
}

bool ScrollView::Bounds(Rect& contentBounds, Rect& viewBounds) const {
    RectTransform* v = view();
    RectTransform* c = content.get();
    if (!v || !c) return false;
    viewBounds = v->rect();
    // The inverted limits give way to the first corner. Using the corners yields the enclosing box
    // even when the content is rotated against the view.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const Vector3& corner : c->GetWorldCorners()) {
        Vector3 p = v->InverseTransformPoint(corner);
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    contentBounds = {x0, y0, x1 - x0, y1 - y0};
    // Content smaller than the view counts as the view's size around its pivot.
    Vector2 pivot = c->pivot();
    // A view 100 wide with content 60 wide and pivot 0.5 moves x left by 20 and widens to 100.
    // Overshoot relies on this: the content can then not fall short at both edges at once.
    if (contentBounds.width < viewBounds.width) {
        float extra = viewBounds.width - contentBounds.width;
        contentBounds.x -= extra * pivot.x;
        contentBounds.width = viewBounds.width;
    }
    if (contentBounds.height < viewBounds.height) {
        float extra = viewBounds.height - contentBounds.height;
        contentBounds.y -= extra * pivot.y;
        contentBounds.height = viewBounds.height;
    }
    return true;
}

Vector2 ScrollView::normalizedPosition() const {
    Rect cb, vb;
    if (!Bounds(cb, vb)) return {};
    Vector2 out;
    for (int axis = 0; axis < 2; ++axis) {
        // Content of 300 in a view of 100 hides 200; with its low edge 50 before the view's, the
        // result is 50 / 200 = 0.25. It is not clamped, so an elastic pull past an edge reads
        // below 0 or above 1.
        float hidden = Axis(cb.size(), axis) - Axis(vb.size(), axis);
        float offset = Axis(vb.min(), axis) - Axis(cb.min(), axis);
        Axis(out, axis) = hidden > 1e-4f ? offset / hidden : (offset > 0 ? 1.0f : 0.0f);
    }
    return out;
}

void ScrollView::MoveContent(Vector2 delta) {
    RectTransform* v = view();
    RectTransform* c = content.get();
    if (!v || !c || (delta.x == 0 && delta.y == 0)) return;
    // From the view's local units to the units of the content's parent.
    Transform* parent = c->parent();
    // Converting two points and subtracting them cancels the translation, leaving the scale and
    // rotation between the two spaces.
    Vector3 a = v->TransformPoint({0, 0, 0});
    Vector3 b = v->TransformPoint({delta.x, delta.y, 0});
    if (parent) {
        a = parent->InverseTransformPoint(a);
        b = parent->InverseTransformPoint(b);
    }
    c->SetAnchoredPosition(c->anchoredPosition() + Vector2(b - a));
}

void ScrollView::SetAxisNormalized(int axis, float value) {
    Rect cb, vb;
    if (!Bounds(cb, vb)) return;
    float hidden = Axis(cb.size(), axis) - Axis(vb.size(), axis);
    float wantMin = Axis(vb.min(), axis) - value * hidden;
    Vector2 delta;
    Axis(delta, axis) = wantMin - Axis(cb.min(), axis);
    MoveContent(delta);
}

void ScrollView::SetNormalizedPosition(Vector2 v) {
    SetAxisNormalized(0, v.x);
    SetAxisNormalized(1, v.y);
    // Recording the new position keeps a later NotifyIfMoved from reporting it as the pointer's
    // move.
    lastNotified_ = normalizedPosition();
    UpdateScrollbars();
}

void ScrollView::SetHorizontalNormalizedPosition(float v) {
    SetAxisNormalized(0, v);
    lastNotified_ = normalizedPosition();
    UpdateScrollbars();
}

void ScrollView::SetVerticalNormalizedPosition(float v) {
    SetAxisNormalized(1, v);
    lastNotified_ = normalizedPosition();
    UpdateScrollbars();
}

void ScrollView::StopMovement() { velocity_ = {}; }

// Negative where the content's low edge lies inside the view, positive where its high edge does: a
// low edge at 20 in a view starting at 0 gives -20. `extraMove` tests a move before it is made.
Vector2 ScrollView::Overshoot(Vector2 extraMove) const {
    Vector2 offset;
    Rect cb, vb;
    if (movementType == ScrollMovement::Unrestricted || !Bounds(cb, vb)) return offset;
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical)) continue;
        float lo = Axis(cb.min(), axis) + Axis(extraMove, axis);
        float hi = Axis(cb.max(), axis) + Axis(extraMove, axis);
        if (lo > Axis(vb.min(), axis)) Axis(offset, axis) = Axis(vb.min(), axis) - lo;
        else if (hi < Axis(vb.max(), axis)) Axis(offset, axis) = Axis(vb.max(), axis) - hi;
    }
    return offset;
}

void ScrollView::OnBeginDrag(PointerEventData& e) {
    RectTransform* v = view();
    if (!isActiveAndEnabled() || !v || !content) return;
    if (!ScreenPointToLocal(*v, e.position, pointerStart_)) return;
    Rect cb, vb;
    Bounds(cb, vb);
    contentStart_ = cb.min();
    dragging_ = true;
    pointerMotion_ = true;
    velocity_ = {};
}

void ScrollView::OnDrag(PointerEventData& e) {
    RectTransform* v = view();
    if (!dragging_ || !isActiveAndEnabled() || !v) return;
    Vector2 local;
    if (!ScreenPointToLocal(*v, e.position, local)) return;
    Vector2 pointerDelta = local - pointerStart_;
    if (!horizontal) pointerDelta.x = 0;
    if (!vertical) pointerDelta.y = 0;
    Rect cb, vb;
    if (!Bounds(cb, vb)) return;
    // Where the content's corner should be, in view space.
    Vector2 target = contentStart_ + pointerDelta;
    // The target counts from the drag's start and the present corner is subtracted, so resistance
    // applied at earlier events does not build up.
    Vector2 move = target - cb.min();
    Vector2 offset = Overshoot(move);
    if (movementType == ScrollMovement::Elastic) {
        // Takes out the whole excess and gives back the resisted part: 100 past the edge of a 100
        // view leaves the content about 35.5 past it.
        for (int axis = 0; axis < 2; ++axis)
            if (Axis(offset, axis) != 0)
                Axis(move, axis) += Axis(offset, axis) - RubberDelta(Axis(offset, axis), Axis(vb.size(), axis));
    } else if (movementType == ScrollMovement::Clamped) {
        move = move + offset;
    }
    MoveContent(move);
    UpdateScrollbars();
    NotifyIfMoved();
}

// velocity_ and pointerMotion_ outlive the drag, so the glide starts at the measured speed and
// still raises the event.
void ScrollView::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollView::OnEnable() {
    lastNotified_ = normalizedPosition();
    Rect cb, vb;
    if (Bounds(cb, vb)) lastContentPosition_ = cb.min();
    // The bars keep these callbacks, so they hold a Ref and test it at the call instead of using
    // `this`.
    Ref<ScrollView> self(this);
    if (Scrollbar* bar = horizontalScrollbar.get())
        bar->Link([self](float value, bool byPointer) {
            if (ScrollView* s = self.get()) s->OnBarMoved(0, value, byPointer);
        });
    if (Scrollbar* bar = verticalScrollbar.get())
        bar->Link([self](float value, bool byPointer) {
            if (ScrollView* s = self.get()) s->OnBarMoved(1, value, byPointer);
        });
}

void ScrollView::OnDisable() {
    dragging_ = false;
    pointerMotion_ = false;
    velocity_ = {};
    if (Scrollbar* bar = horizontalScrollbar.get()) bar->Link({});
    if (Scrollbar* bar = verticalScrollbar.get()) bar->Link({});
}

void ScrollView::OnBarMoved(int axis, float value, bool byPointer) {
    if (!isActiveAndEnabled()) return;
    SetAxisNormalized(axis, value);
    if (byPointer) {
        // The mark is set just for this notification, then falls back to whether a content drag is
        // going on.
        pointerMotion_ = true;
        NotifyIfMoved();
        pointerMotion_ = dragging_;
    } else {
        lastNotified_ = normalizedPosition();
    }
}

void ScrollView::NotifyIfMoved() {
    Vector2 now = normalizedPosition();
    if (!pointerMotion_) {
        lastNotified_ = now;
        return;
    }
    if (now == lastNotified_) return;
    lastNotified_ = now;
    onValueChanged.Invoke(now);
}

void ScrollView::UpdateScrollbars() {
    Rect cb, vb;
    if (!Bounds(cb, vb)) return;
    Vector2 n = normalizedPosition();
    for (int axis = 0; axis < 2; ++axis) {
        Scrollbar* bar = (axis == 0 ? horizontalScrollbar : verticalScrollbar).get();
        if (!bar) continue;
        float contentSize = Axis(cb.size(), axis);
        // A view of 100 over content of 300 gives a handle of one third. The value is set
        // silently, or the bar would call back into OnBarMoved.
        bar->SetSize(contentSize > 0 ? Axis(vb.size(), axis) / contentSize : 1.0f);
        bar->SetValueWithoutNotify(Axis(n, axis));
    }
}

void ScrollView::OnAfterFrame() {
    Rect cb, vb;
    if (!Bounds(cb, vb)) return;
    const float dt = Time::unscaledDeltaTime();
    bool moving = dragging_;
    if (!dragging_ && dt > 0) {
        Vector2 offset = Overshoot();
        Vector2 move;
        for (int axis = 0; axis < 2; ++axis) {
            float off = Axis(offset, axis);
            float& vel = Axis(velocity_, axis);
            // The spring-back takes precedence over the glide and clears its speed. The last 0.01
            // units are closed at once so that the movement ends.
            if (movementType == ScrollMovement::Elastic && off != 0) {
                float& spring = Axis(elasticVelocity_, axis);
                float at = Axis(cb.min(), axis);
                float next = Mathf::SmoothDamp(at, at + off, spring, std::max(elasticity, 1e-3f), Mathf::Infinity, dt);
                if (std::fabs(next - (at + off)) < 0.01f) next = at + off, spring = 0;
                Axis(move, axis) = next - at;
                vel = 0;
            } else if (inertia && vel != 0) {
                // The power of dt makes the decay independent of the frame rate: at 0.135, a speed
                // of 1000 falls to 135 after one second. Below 1 unit per second the glide stops.
                vel *= std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt);
                if (std::fabs(vel) < 1) vel = 0;
                Axis(move, axis) = vel * dt;
            } else {
                vel = 0;
            }
            if (movementType == ScrollMovement::Clamped && off != 0) Axis(move, axis) += off;
            if (Axis(move, axis) != 0) moving = true;
        }
        MoveContent(move);
        // `off` was measured before the glide step, which may itself have crossed an edge, so the
        // limit is applied again.
        if (movementType == ScrollMovement::Clamped) MoveContent(Overshoot());
    }
    Bounds(cb, vb);
    // Blended by dt * 10, about a sixth per frame at 60 frames per second. A pointer held still
    // feeds in zeros, so the speed fades before the release.
    if (dragging_ && inertia && dt > 0) {
        Vector2 now = (cb.min() - lastContentPosition_) / dt;
        velocity_ = Vector2::LerpUnclamped(velocity_, now, std::min(1.0f, dt * 10));
    }
    lastContentPosition_ = cb.min();
    UpdateScrollbars();
    NotifyIfMoved();
    // Cleared after NotifyIfMoved, so this frame's movement is still reported under the old mark.
    if (!moving) pointerMotion_ = false;
}

}  // namespace engine
