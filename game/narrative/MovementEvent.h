#pragma once

#include "engine/core/Ref.h"
#include "engine/task/Routine.h"
#include "game/narrative/SequentialEvent.h"

namespace engine {
class Transform;
}

namespace game {

// Slides an object along x (or y) to a target at a constant speed that
// covers the distance in `duration`, optionally with a camera following on
// that axis, and always ends exactly on the target's coordinate. A
// non-blocking movement reports finished at once and goes on moving.
class MovementEvent : public SequentialEvent {
public:
    // The object moved; required.
    engine::Ref<engine::Transform> movable;
    // Where it goes; required. Only the one axis is used.
    engine::Ref<engine::Transform> to;
    // A camera whose coordinate on that axis follows the object; optional.
    engine::Ref<engine::Transform> _camera;
    // Seconds the motion is planned to take; 0 snaps at once.
    float duration = 0;
    // Seconds of game time before the motion starts.
    float delayedStart = 0;
    // The step is finished only when the motion ends.
    bool isBlocking = true;
    // Move along y instead of x.
    bool useY = false;

    void Execute() override;

    static void Describe(engine::TypeBuilder<MovementEvent>& t);

private:
    engine::Routine Run();
};

}  // namespace game
