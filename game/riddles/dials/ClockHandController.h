#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class Collider;
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

// A stand-alone draggable clock hand: follows the pointer round its centre
// in whole degrees and snaps to the next 30 degrees when let go; as a
// minute hand it nudges its hour hand. Its quarter zones, named "1" to "4",
// tell the direction of the move. No riddle reads it.
class ClockHandController : public engine::Component {
public:
    // Locked: the hand does not move.
    bool ok = false;
    bool isMinuteHand = false;
    engine::Ref<engine::Transform> hourHand;
    // The pointer relative to the hand's parent at the press.
    engine::Vector3 startingPos;
    engine::Vector3 fromVector;
    engine::Vector3 toVector;
    engine::Ref<engine::Transform> center;
    // The hand's angle at the press; the dragged angle since.
    float currentAngle = 0;
    float angle = 0;
    bool clicked = false;
    // The previous and the latest quarter zone entered.
    std::vector<int> quarter = std::vector<int>(2, 0);

    // Pointer down on the hand.
    void Clicked();
    // The last two quarter zones say the hand moves clockwise.
    bool MovesClockwise() const;

    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;

    static void Describe(engine::TypeBuilder<ClockHandController>& t);

private:
    void Drag();
    void Snap();
};

}  // namespace game
