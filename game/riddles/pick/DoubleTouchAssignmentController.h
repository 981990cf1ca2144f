#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/Touch.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class PickLockController;

// The two-thumb lock pick: two knobs, each dragged by its own thumb. While
// both are dragged both check their targets; once both were released on
// target both go on to their next lock, and after the last one the pick is
// solved (finished), which the chest polls. A knob released off target
// clears both knobs' current indicators.
class DoubleTouchAssignmentController : public engine::Component {
public:
    engine::Ref<PickLockController> left;
    engine::Ref<PickLockController> right;
    // The pick is solved: both knobs are switched off (run time).
    bool finished = false;
    // The touch list read last (touch mode).
    std::vector<engine::Touch> touches;
    // Width of its own rectangle, taken when created: the touches left and
    // right of its middle belong to the left and the right knob.
    float screenWdith = 0;

    // Touch mode: gives the left (right) knob the touch on the left (right) half.
    void PressedLeft();
    void PressedRight();

    void OnCreated() override;
    void OnFrame() override;
    void OnDestroy() override;

    static void Describe(engine::TypeBuilder<DoubleTouchAssignmentController>& t);

private:
    void Assign(PickLockController& knob, bool leftHalf);
    void KnobReleased();
    void WinTest();
};

}  // namespace game
