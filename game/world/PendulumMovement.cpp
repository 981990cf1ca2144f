/*
 * Holds an animated pendulum at each end of its swing. Each end event starts a BeginRotation
 * routine, which waits and then sets the animator's bool for the way back. The animator is looked
 * up once, at creation.
 */
#include "game/world/PendulumMovement.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {

void PendulumMovement::OnCreated() {
    anim = gameObject().GetComponent<engine::Animator>();
    // Copied once, so a later change of the speed field does not reach the animator.
    if (engine::Animator* a = anim.get()) a->speed = speed;
}

void PendulumMovement::RotateRightFinished() { StartRoutine(BeginRotation(true)); }
void PendulumMovement::RotateLeftFinished() { StartRoutine(BeginRotation(false)); }

engine::Routine PendulumMovement::BeginRotation(bool afterRightSwing) {
    co_await engine::WaitSeconds(delay);
    // The value names the end just reached: true after a right swing, false after a left one.
    if (engine::Animator* a = anim.get()) a->SetBool("delay", afterRightSwing);
}

void PendulumMovement::Describe(engine::TypeBuilder<PendulumMovement>& t) {
    using C = PendulumMovement;
    t.Base<engine::Component>();
    t.Field("speed", &C::speed);
    t.Field("delay", &C::delay);
    t.Field("anim", &C::anim);
    t.Method("RotateRightFinished", &C::RotateRightFinished);
    t.Method("RotateLeftFinished", &C::RotateLeftFinished);
}

}  // namespace game
