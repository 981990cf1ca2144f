#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class Animator;
class GameObject;
class Routine;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

// A self-running slow-motion shot: from its creation it slows the game,
// flies an object, gathering speed, to a target with the camera on it, then
// plays a hit and leaves the game paused (time scale 0) for authored logic
// to restore.
class SlowMotionController : public engine::Component {
public:
    engine::Ref<engine::GameObject> movingObject;
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::Animator> anim;
    // Units per second, and its gain per second.
    float speed = 1;
    float acceleration = 0;
    // Real seconds of slow motion before the flight speeds up.
    float timeToRescale = 1;
    // From the moving object toward the target, computed when created.
    engine::Vector3 dir;
    bool reached = false;

    void OnCreated() override;
    void OnFrame() override;

    static void Describe(engine::TypeBuilder<SlowMotionController>& t);

private:
    engine::Routine Rescale();
};

}  // namespace game
