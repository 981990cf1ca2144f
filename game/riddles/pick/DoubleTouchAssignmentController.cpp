/*
 * Keeps two knobs in step through their locks. A press assigns a touch to a knob, and OnFrame
 * refreshes it, lets both knobs check their targets while both are dragged, and advances them
 * together once both have canGoNext set. OnEndDragEvent leads to KnobReleased, which resets both
 * unless both indicators are green. After each advance WinTest decides whether the pick is
 * finished.
 */
#include "game/riddles/pick/DoubleTouchAssignmentController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"
#include "game/riddles/frame/RiddleChecks.h"
#include "game/riddles/pick/PickLockController.h"

namespace game {

void DoubleTouchAssignmentController::OnCreated() {
    // On a plain Transform the cast gives null and the width keeps its old value.
    if (auto* own = dynamic_cast<engine::RectTransform*>(&transform())) screenWdith = own->rect().width;
    for (PickLockController* knob : {left.get(), right.get()})
        if (knob) knob->OnEndDragEvent.Subscribe(this, &DoubleTouchAssignmentController::KnobReleased);
    RiddleChecks::Linked(left, *this, "left");
    RiddleChecks::Linked(right, *this, "right");
}

// The knobs are separate components that may live longer than this one, so the handlers added in
// OnCreated are taken off again.
void DoubleTouchAssignmentController::OnDestroy() {
    for (PickLockController* knob : {left.get(), right.get()})
        if (knob) knob->OnEndDragEvent.Unsubscribe(this, &DoubleTouchAssignmentController::KnobReleased);
}

void DoubleTouchAssignmentController::OnFrame() {
    if (finished || !left || !right) return;
    // Touch mode: each knob follows the current state of its own finger.
    touches = engine::Input::Touches();
    for (PickLockController* knob : {left.get(), right.get()}) {
        if (!knob->touchAssigned) continue;
        // Matched by finger id, because a finger's position in the list can change between frames.
        // When no entry has the id, the knob keeps its last touch.
        for (const engine::Touch& t : touches)
            if (t.fingerId == knob->touch.fingerId) knob->touch = t;
    }
    if (left->isDragging && right->isDragging) {
        left->CheckTarget();
        right->CheckTarget();
    }
    // Neither knob advances alone, which keeps their indexes equal for WinTest. The test comes
    // after NextLock because it looks for an index past the last lock.
    if (left->canGoNext && right->canGoNext) {
        left->NextLock();
        right->NextLock();
        if (auto* sound = GetComponent<engine::AudioSource>()) sound->Play();
        WinTest();
    }
}

void DoubleTouchAssignmentController::WinTest() {
    // With three locks the last index is 2, so 3 means all are done. Both knobs are measured
    // against the left list, so the two need equally many locks.
    if (left->currentIndex == right->currentIndex &&
        left->currentIndex == static_cast<int>(left->locks.size())) {
        left->SetEnabled(false);
        right->SetEnabled(false);
        finished = true;
    }
}

void DoubleTouchAssignmentController::KnobReleased() {
    if (!left || !right) return;
    // One green indicator is not enough: if either knob is off target, both lose their current
    // progress.
    if (left->IndicatorGreen() && right->IndicatorGreen()) return;
    left->ResetIndicator();
    right->ResetIndicator();
}

// With a width of 800 the middle is 400: a touch at x 250 suits the left knob, one at 610 the
// right, and one at exactly 400 neither. If several touches fit, the last in the list is kept. If
// none fits, the knob is still marked as assigned and keeps its earlier touch.
void DoubleTouchAssignmentController::Assign(PickLockController& knob, bool leftHalf) {
    knob.touchAssigned = true;
    const float middle = screenWdith / 2;
    for (const engine::Touch& t : engine::Input::Touches())
        if (leftHalf ? t.position.x < middle : t.position.x > middle) knob.touch = t;
}

void DoubleTouchAssignmentController::PressedLeft() {
    if (RiddleChecks::Linked(left, *this, "left")) Assign(*left, true);
}

void DoubleTouchAssignmentController::PressedRight() {
    if (RiddleChecks::Linked(right, *this, "right")) Assign(*right, false);
}

void DoubleTouchAssignmentController::Describe(engine::TypeBuilder<DoubleTouchAssignmentController>& t) {
    t.Base<engine::Component>();
    t.Field("left", &DoubleTouchAssignmentController::left);
    t.Field("right", &DoubleTouchAssignmentController::right);
    t.Field("finished", &DoubleTouchAssignmentController::finished);
    t.Field("screenWdith", &DoubleTouchAssignmentController::screenWdith);
    t.Method("PressedLeft", &DoubleTouchAssignmentController::PressedLeft);
    t.Method("PressedRight", &DoubleTouchAssignmentController::PressedRight);
}

}  // namespace game
