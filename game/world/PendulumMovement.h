#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/task/Routine.h"

namespace engine {
class Animator;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

// A pendulum swung by its animation, pausing `delay` seconds at each end:
// the swing's end events call RotateRightFinished and RotateLeftFinished,
// and after the pause the animator's bool "delay" sends it back.
class PendulumMovement : public engine::Component {
public:
    // The animation speed.
    float speed = 1;
    // Seconds of pause at each end.
    float delay = 0;
    // Its own animator, taken when created.
    engine::Ref<engine::Animator> anim;

    void RotateRightFinished();
    void RotateLeftFinished();

    void OnCreated() override;

    static void Describe(engine::TypeBuilder<PendulumMovement>& t);

private:
    engine::Routine BeginRotation(bool afterRightSwing);
};

}  // namespace game
