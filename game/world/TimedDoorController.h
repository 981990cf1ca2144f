#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/task/RoutineHandle.h"

namespace engine {
class Routine;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class InteractionController;

// A door that closes by itself: it slides down from its open edge to the
// ground over `time` seconds, and the way through is offered only while it
// has travelled less than `doorPercentage` of the way. A lever restarts it
// with StartTimedDoor and waits for isDoorClosdCompletely.
class TimedDoorController : public engine::Component {
public:
    // Seconds of game time the close takes; 0 or less closes at once.
    float time = 1;
    // Fraction 0..1 of the travel after which the way through is hidden.
    float doorPercentage = 0.5f;
    // The way through.
    engine::Ref<InteractionController> doorInteraction;
    // Start closing when created.
    bool startFromBegining = false;
    // The closed height and the open edge, in the door's parent space (only y is used).
    engine::Vector3 ground;
    engine::Vector3 doorEdge;
    // The last close has ended (run time).
    bool isDoorClosdCompletely = false;

    // Starts a close from where the door stands, with the door's own sound;
    // a close still running is replaced, not doubled.
    void StartTimedDoor();

    void OnCreated() override;

    static void Describe(engine::TypeBuilder<TimedDoorController>& t);

private:
    engine::Routine CloseDoor();
    engine::RoutineHandle closing_;
};

}  // namespace game
