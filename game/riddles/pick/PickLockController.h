#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/input/PointerEvents.h"
#include "engine/input/Touch.h"
#include "game/core/ActionExtensions.h"

namespace engine {
class Canvas;
class Image;
class RectTransform;
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

// One knob of the two-thumb lock pick: a UI element dragged inside a circle
// to a hidden distance and angle. Its indicator turns green while it sits on
// the current lock's target; released there it may go on to the next lock
// (the coordinator, DoubleTouchAssignmentController, decides when both may).
// In drag mode the event system's per-pointer drags move it, so two thumbs
// drag two knobs at once; the touch mode follows an assigned touch instead
// and never moves on by itself.
class PickLockController : public engine::Component,
                           public engine::IBeginDragHandler,
                           public engine::IDragHandler,
                           public engine::IEndDragHandler {
public:
    // One lock's target: a distance from the rest position, in canvas units,
    // and an angle in degrees, 0 to 360 counter-clockwise from +x.
    struct LockOrientation {
        float correctDistance = 0;
        float correctAngle = 0;
        static void Describe(engine::TypeBuilder<LockOrientation>& t);
    };

    // Raised when a drag of this knob ends (the event called OnEndDrag in
    // the knob's description; the drag-end handler of the event system has
    // that name here).
    Action<> OnEndDragEvent;
    // Radius of the knob's circle, in canvas units.
    float radius = 0;
    // The current lock's target, copied from orientations.
    float correctDistance = 0;
    float correctAngle = 0;
    // The current lock's indicator: white, or green on target; its scale shows the distance.
    engine::Ref<engine::Image> intensity;
    // One indicator and one target per lock, in order.
    std::vector<engine::Ref<engine::Image>> locks;
    std::vector<LockOrientation> orientations;
    // The current lock (run time).
    int currentIndex = 0;
    // Touch mode: the centre of the circle.
    engine::Ref<engine::Transform> circle;
    // Touch mode: a touch belongs to this knob, and that touch.
    bool touchAssigned = false;
    engine::Touch touch;
    // Drag mode, the mode the coordinator drives.
    bool useDrag = false;
    // A drag is under way (run time).
    bool isDragging = false;
    // Released on target (run time).
    bool canGoNext = false;
    // Its scale factor turns pointer deltas into canvas units.
    engine::Ref<engine::Canvas> canvas;
    // The knob's own rectangle, taken when created.
    engine::Ref<engine::RectTransform> rect;
    // How far off the target still counts: 5 × tolerance units and
    // ceil(25 × tolerance) degrees.
    float tolerance = 1.5f;
    // Touch mode: the circle was pressed.
    bool clickedOnCricle = false;
    // The knob's distance from its rest position (run time).
    float distance = 0;
    // The rest position (anchored, z 0), taken when a drag begins.
    engine::Vector3 center;
    // Touch mode: pressing (run time).
    bool pressed = false;

    // Bound to pointer down and up on the circle (touch mode).
    void SetClickedOnCircle(bool value);
    // Moves on to the next lock.
    void NextLock();
    // Whether the knob sits on its target now; colours the indicator to say so.
    bool CheckTarget();
    // Whether the indicator shows green.
    bool IndicatorGreen() const;
    // The indicator white at scale 0.2: the look of a lock not yet reached.
    void ResetIndicator();

    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;

    void OnCreated() override;
    void OnFrame() override;

    static void Describe(engine::TypeBuilder<PickLockController>& t);

private:
    // Drag and touch end: back to rest, and whether it may go on.
    void Release();
    void FollowTouch();
    void SetIndicatorScale(float s);
    // The knob's offset from its centre: anchored from `center` in drag
    // mode, on the screen from `circle` in touch mode.
    engine::Vector3 Offset() const;
    void TakeLock(int index);
};

}  // namespace game
