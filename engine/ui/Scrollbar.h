#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/reflect/EventList.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

enum class ScrollbarDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

// A handle of `size` (a fraction of the track) at `value` (0..1) along
// its track. Dragging the handle moves the value; pressing the track
// beside it moves a page. Changes clamp, and raise onValueChanged only on a
// real change of an enabled scroll bar.
class Scrollbar : public Selectable, public IBeginDragHandler, public IDragHandler {
public:
    // The handle; its parent is the track it moves along.
    Ref<RectTransform> handleRect;
    // Which end of the track value 0 is at.
    ScrollbarDirection direction = ScrollbarDirection::LeftToRight;
    // More than 1: the value snaps to that many evenly spaced steps.
    int numberOfSteps = 0;
    // Raised with the new value.
    EventList<float> onValueChanged;

    // 0..1 along the track; setting clamps and snaps to the steps.
    float value() const { return value_; }
    void SetValue(float v);
    // Sets the value without raising onValueChanged (nor moving a linked view).
    void SetValueWithoutNotify(float v);
    float size() const { return size_; }
    // 0..1 of the track the handle covers.
    void SetSize(float v);

    // The scroll view that follows this bar: told of every value change that
    // raises onValueChanged, and whether the pointer made it.
    void Link(std::function<void(float value, bool byPointer)> listener) { link_ = std::move(listener); }

    void OnPointerDown(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnCreated() override;
    void OnEnable() override;

    static void Describe(TypeBuilder<Scrollbar>& t);

private:
    void Set(float v, bool notify, bool byPointer);
    float Clamp(float v) const;
    void UpdateVisuals();
    bool vertical() const;
    bool reversed() const;
    // The pointer's position along the track as 0..1 of its length.
    bool TrackFraction(const PointerEventData& e, float& fraction) const;

    float value_ = 0;
    float size_ = 0.2f;
    // Where along the handle the drag took hold, as a fraction of the track.
    float grabOffset_ = 0;
    std::function<void(float, bool)> link_;
};

}  // namespace engine
