#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class ClocksRiddleController;

// A draggable clock hand: dragged round its parent it turns in 30-degree
// steps (the clock's hour hand 2.5 degrees with it), mirrored on the clock
// drawn in the scene, until the clocks riddle is solved.
class ClockHandRotation : public engine::Component {
public:
    // The clock, 0 to 3.
    int clockId = 0;
    // The same clock's hour hand; optional.
    engine::Ref<engine::Transform> hour;
    // The matching hands of the clock drawn in the scene.
    engine::Ref<engine::Transform> sceneHand;
    engine::Ref<engine::Transform> sceneHandHour;
    // The pointer in the last frame; dragging; degrees dragged since the last step.
    engine::Vector3 previous;
    bool clicked = false;
    float accumulated = 0;
    // The scene's clocks riddle, found when created.
    engine::Ref<ClocksRiddleController> controller;

    // Pointer down on the hand.
    void Clicked();

    void OnCreated() override;
    void OnFrame() override;

    static void Describe(engine::TypeBuilder<ClockHandRotation>& t);

private:
    void Drag();
    ClocksRiddleController* OwningClocks() const;
};

}  // namespace game
