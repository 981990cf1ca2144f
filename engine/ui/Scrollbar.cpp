/*
 * Turns presses and drags on a track into a value, and the value and size into the handle's
 * anchors. Pointer input and the value setters go through Set, which clamps, redraws the handle,
 * then raises onValueChanged and calls the linked listener. Positions are fractions of the track
 * counted from the end where the value is 0, so only UpdateVisuals and TrackFraction deal with
 * reversed directions.
 */
#include "engine/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiGeometry.h"

namespace engine {

void Scrollbar::Describe(TypeBuilder<Scrollbar>& t) {
    t.Base<Selectable>();
    t.Field("handleRect", &Scrollbar::handleRect);
    t.Field("direction", &Scrollbar::direction);
    // value and size are bound to the members themselves, past the clamping setters; OnCreated
    // brings them into range.
    t.Field("value", &Scrollbar::value_);
    t.Field("size", &Scrollbar::size_);
    t.Field("numberOfSteps", &Scrollbar::numberOfSteps);
    t.Field("onValueChanged", &Scrollbar::onValueChanged);
    t.Method("SetValue", &Scrollbar::SetValue);
    t.Method("SetSize", &Scrollbar::SetSize);
}

bool Scrollbar::vertical() const {
    return direction == ScrollbarDirection::BottomToTop || direction == ScrollbarDirection::TopToBottom;
}

bool Scrollbar::reversed() const {
    return direction == ScrollbarDirection::RightToLeft || direction == ScrollbarDirection::TopToBottom;
}

float Scrollbar::Clamp(float v) const {
    v = std::clamp(v, 0.0f, 1.0f);
    // With 5 steps, 0.3 becomes round(1.2) / 4 = 0.25.
    if (numberOfSteps > 1) v = std::round(v * (numberOfSteps - 1)) / static_cast<float>(numberOfSteps - 1);
    return v;
}

void Scrollbar::Set(float v, bool notify, bool byPointer) {
    v = Clamp(v);
    // Compared after snapping, so a drag within one step changes nothing and raises nothing.
    if (v == value_) return;
    value_ = v;
    UpdateVisuals();
    if (!notify || !isActiveAndEnabled()) return;
    onValueChanged.Invoke(value_);
    if (link_) link_(value_, byPointer);
}

void Scrollbar::SetValue(float v) { Set(v, true, false); }
void Scrollbar::SetValueWithoutNotify(float v) { Set(v, false, false); }

void Scrollbar::SetSize(float v) {
    size_ = std::clamp(v, 0.0f, 1.0f);
    UpdateVisuals();
}

void Scrollbar::OnCreated() {
    Selectable::OnCreated();
    value_ = Clamp(value_);
    size_ = std::clamp(size_, 0.0f, 1.0f);
    UpdateVisuals();
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect.get();
    if (!handle) return;
    // The handle's start has only 1 - size_ to travel: size 0.2 and value 0.25 cover 0.2 to 0.4,
    // or 0.6 to 0.8 when reversed.
    float start = value_ * (1 - size_);
    if (reversed()) start = 1 - size_ - start;
    Vector2 lo = handle->anchorMin(), hi = handle->anchorMax();
    if (vertical()) {
        lo = {0, start};
        hi = {1, start + size_};
    } else {
        lo = {start, 0};
        hi = {start + size_, 1};
    }
    handle->SetAnchorMin(lo);
    handle->SetAnchorMax(hi);
}

bool Scrollbar::TrackFraction(const PointerEventData& e, float& fraction) const {
    RectTransform* handle = handleRect.get();
    auto* track = handle ? dynamic_cast<RectTransform*>(handle->parent()) : nullptr;
    if (!track) return false;
    Vector2 local;
    if (!ScreenPointToLocal(*track, e.position, local)) return false;
    Rect r = track->rect();
    float length = vertical() ? r.height : r.width;
    if (length <= 0) return false;
    fraction = vertical() ? (local.y - r.y) / length : (local.x - r.x) / length;
    // Not limited to 0..1: a pointer beyond the track's ends gives a fraction outside it, and Set
    // clamps the value made from it.
    if (reversed()) fraction = 1 - fraction;
    return true;
}

void Scrollbar::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (!IsInteractable()) return;
    float at;
    if (!TrackFraction(e, at)) return;
    float start = value_ * (1 - size_);
    if (at >= start && at <= start + size_) {
        grabOffset_ = at - start;
        return;
    }
    // Half a handle, so a drag that follows centres the handle on the pointer.
    grabOffset_ = size_ * 0.5f;
    // A press beside the handle moves one page towards it.
    float page = size_ > 0 ? size_ : 0.1f;
    Set(at < start ? value_ - page : value_ + page, true, true);
}

void Scrollbar::OnBeginDrag(PointerEventData& e) {
    float at;
    if (!IsInteractable() || !TrackFraction(e, at)) return;
    float start = value_ * (1 - size_);
    // Measured again because the press may have paged the handle to another place.
    grabOffset_ = (at >= start && at <= start + size_) ? at - start : size_ * 0.5f;
}

void Scrollbar::OnDrag(PointerEventData& e) {
    float at;
    if (!IsInteractable() || !TrackFraction(e, at)) return;
    // A full handle has no room to move, and the division below would be by zero. Otherwise this
    // inverts start = value * (1 - size): at 0.6, grabbed at 0.1 with size 0.2, gives 0.5 / 0.8 =
    // 0.625.
    if (size_ >= 1) return;
    Set((at - grabOffset_) / (1 - size_), true, true);
}

}  // namespace engine
