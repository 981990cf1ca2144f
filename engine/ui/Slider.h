#pragma once

#include "engine/core/Ref.h"
#include "engine/reflect/EventList.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

enum class SliderDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

// A value between a minimum and a maximum, set by dragging its handle or
// pressing its track. Every change of the value clamps it to the range
// (rounding it half to even when `wholeNumbers`) and raises onValueChanged only when the
// value really changed and the slider is enabled on an active object.
class Slider : public Selectable, public IBeginDragHandler, public IDragHandler {
public:
    // Stretched from the start of the track to the value.
    Ref<RectTransform> fillRect;
    // Placed at the value along the track.
    Ref<RectTransform> handleRect;
    // Which end of the track the minimum is at.
    SliderDirection direction = SliderDirection::LeftToRight;
    // Raised with the new value (authored calls may pass it on or not).
    EventList<float> onValueChanged;

    // The value; setting clamps (and rounds) it and raises onValueChanged on a change.
    float value() const { return value_; }
    void SetValue(float v);
    // Sets the value (clamped) without raising onValueChanged.
    void SetValueWithoutNotify(float v);
    float minValue() const { return minValue_; }
    // Changing the range clamps the value into it (raising onValueChanged when it moves).
    void SetMinValue(float v);
    float maxValue() const { return maxValue_; }
    void SetMaxValue(float v);
    // Whether the value is rounded to whole numbers.
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool v);
    // The value as a fraction of the range, 0..1.
    float normalizedValue() const;
    void SetNormalizedValue(float v);

    void OnPointerDown(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnCreated() override;
    void OnEnable() override;

    static void Describe(TypeBuilder<Slider>& t);

private:
    void Set(float v, bool notify);
    float Clamp(float v) const;
    void UpdateVisuals();
    void SetFromPointer(const PointerEventData& e);

    float minValue_ = 0;
    float maxValue_ = 1;
    bool wholeNumbers_ = false;
    float value_ = 0;
};

}  // namespace engine
