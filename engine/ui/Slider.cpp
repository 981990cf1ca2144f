/*
 * Maps a pointer position on a track to a value between two limits, and the value back to the
 * anchors of a fill and a handle. SetFromPointer produces a 0..1 fraction, SetNormalizedValue
 * scales it to the limits, and Set clamps, redraws and raises onValueChanged if the value changed.
 * Changing a limit or the whole-number switch sends the current value through Set again, so it may
 * raise the event too.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiGeometry.h"

namespace engine {

void Slider::Describe(TypeBuilder<Slider>& t) {
    t.Base<Selectable>();
    t.Field("fillRect", &Slider::fillRect);
    t.Field("handleRect", &Slider::handleRect);
    t.Field("direction", &Slider::direction);
    t.Field("minValue", &Slider::minValue_);
    t.Field("maxValue", &Slider::maxValue_);
    t.Field("wholeNumbers", &Slider::wholeNumbers_);
    t.Field("value", &Slider::value_);
    t.Field("onValueChanged", &Slider::onValueChanged);
    t.Method("SetValue", &Slider::SetValue);
}

float Slider::Clamp(float v) const {
    // The limits may be given in either order, as std::clamp needs the lower one first: a minimum
    // of 10 and a maximum of 0 allow 0 to 10.
    float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers_) v = Mathf::RoundToEven(v);
    return v;
}

void Slider::Set(float v, bool notify) {
    v = Clamp(v);
    if (v == value_) {
        // An unchanged value may still need a new place: 5 stands at 0.5 in 0..10 but at 0.25 once
        // the maximum is 20.
        UpdateVisuals();
        return;
    }
    value_ = v;
    UpdateVisuals();
    if (notify && isActiveAndEnabled()) onValueChanged.Invoke(value_);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::SetMinValue(float v) {
    minValue_ = v;
    Set(value_, true);
}

void Slider::SetMaxValue(float v) {
    maxValue_ = v;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool v) {
    wholeNumbers_ = v;
    Set(value_, true);
}

float Slider::normalizedValue() const {
    // Equal limits leave no range to divide by, so the slider shows as empty.
    if (minValue_ == maxValue_) return 0;
    return Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float v) { SetValue(Mathf::Lerp(minValue_, maxValue_, v)); }

// The authored value is brought into range silently: the first placement raises nothing.
void Slider::OnCreated() {
    Selectable::OnCreated();
    value_ = Clamp(value_);
    UpdateVisuals();
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    const bool vertical = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    const bool reversed = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    const int axis = vertical ? 1 : 0;
    // Works on a copy and returns it, so calls can be nested to set both axes.
    auto set = [](Vector2 v, int a, float value) {
        (a == 0 ? v.x : v.y) = value;
        return v;
    };
    // The fill reaches from the value's zero end to n and spans the track across: n = 0.3 covers 0
    // to 0.3, or 0.7 to 1 when reversed.
    if (RectTransform* fill = fillRect.get()) {
        Vector2 lo = fill->anchorMin(), hi = fill->anchorMax();
        lo = set(set(lo, 1 - axis, 0), axis, reversed ? 1 - n : 0);
        hi = set(set(hi, 1 - axis, 1), axis, reversed ? 1 : n);
        fill->SetAnchorMin(lo);
        fill->SetAnchorMax(hi);
    }
    if (RectTransform* handle = handleRect.get()) {
        // Both anchors meet at one point along the track, so the anchors give the handle a place
        // but no length there.
        float at = reversed ? 1 - n : n;
        Vector2 lo = set(set(handle->anchorMin(), 1 - axis, 0), axis, at);
        Vector2 hi = set(set(handle->anchorMax(), 1 - axis, 1), axis, at);
        handle->SetAnchorMin(lo);
        handle->SetAnchorMax(hi);
    }
}

void Slider::SetFromPointer(const PointerEventData& e) {
    // The track is the rectangle the handle (or the fill) moves in.
    RectTransform* track = nullptr;
    // The handle's parent comes first; the fill's parent serves only when that gives no track.
    // With neither, the pointer has no effect.
    if (RectTransform* h = handleRect.get()) track = dynamic_cast<RectTransform*>(h->parent());
    if (!track)
        if (RectTransform* f = fillRect.get()) track = dynamic_cast<RectTransform*>(f->parent());
    if (!track) return;
    Vector2 local;
    if (!ScreenPointToLocal(*track, e.position, local)) return;
    Rect r = track->rect();
    const bool vertical = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    const bool reversed = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    float length = vertical ? r.height : r.width;
    if (length <= 0) return;
    // On a track 200 wide starting at x = -100, a pointer at -50 gives 50 / 200 = 0.25, or 0.75
    // when reversed. A pointer past an end is held at that end.
    float n = vertical ? (local.y - r.y) / length : (local.x - r.x) / length;
    n = std::clamp(n, 0.0f, 1.0f);
    SetNormalizedValue(reversed ? 1 - n : n);
}

void Slider::OnPointerDown(PointerEventData& e) {
    // The base runs first, so the pressed tint is applied before a listener hears of the new
    // value.
    Selectable::OnPointerDown(e);
    if (IsInteractable()) SetFromPointer(e);
}

// Nothing to record: OnDrag takes the value from the pointer's place on the track, not from its
// distance to a starting point.
void Slider::OnBeginDrag(PointerEventData&) {}

void Slider::OnDrag(PointerEventData& e) {
    if (IsInteractable()) SetFromPointer(e);
}

}  // namespace engine
