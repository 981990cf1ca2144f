/*
 * Turns the start and end of named animator states into changes on the hero and his guns. Most
 * effects are paired: what entering a state switches on, leaving it or a follow-up state switches
 * off. Both callbacks fill controller first, because SetKinematic and the status changes read it.
 * A state not named here has no effect beyond that lookup.
 */
#include "game/player/ZedidAnimatorStateBehaviour.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "engine/physics/Body2D.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/combat/AimController.h"
#include "game/combat/PlayerAimController.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerStatus.h"
#include "game/player/ZedidRandomAnimationController.h"

namespace game {

namespace {

bool IsClimb(const engine::AnimatorStateInfo& s) {
    return s.IsName("Zedid_ClimbSide") || s.IsName("Zedid_ClimbSide Down");
}

bool IsRandomIdle(const engine::AnimatorStateInfo& s) {
    return s.IsName("randomIdle1") || s.IsName("randomIdle2") || s.IsName("randomIdle3");
}

}  // namespace

// Looked up once per hook: every animator has its own copy of the hook.
ZedidRandomAnimationController* ZedidAnimatorStateBehaviour::RandomIdles() {
    // A search that finds nothing is repeated on the next call, so a controller that appears later
    // is still picked up. Callers must accept null until then.
    if (!randomIdles_) randomIdles_ = engine::FindFirst<ZedidRandomAnimationController>();
    return randomIdles_.get();
}

void ZedidAnimatorStateBehaviour::SetKinematic(bool on) {
    if (PlayerController* hero = controller.get())
        if (auto* body = hero->gameObject().GetComponent<engine::Body2D>()) body->isKinematic = on;
}

void ZedidAnimatorStateBehaviour::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo& state, int) {
    if (!controller) controller = engine::FindFirst<PlayerController>();
    if (state.IsName("Idle")) {
        if (ZedidRandomAnimationController* idles = RandomIdles()) idles->isIdle = true;
    }
    if (IsClimb(state)) {
        SetKinematic(true);
    } else if (state.IsName("Grab")) {
        // The grab only starts the aim if startAiming is already set on the gun; otherwise it
        // changes nothing.
        if (AimController* gun = engine::FindFirst<AimController>(); gun && gun->startAiming) gun->InitiateAiming(true);
    } else if (state.IsName("Grab2")) {
        SetKinematic(true);
    } else if (IsRandomIdle(state)) {
        if (PlayerController* hero = controller.get()) hero->_PlayerStatus = PlayerStatus::idle_random;
    }
}

void ZedidAnimatorStateBehaviour::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int) {
    if (!controller) controller = engine::FindFirst<PlayerController>();
    if (state.IsName("Idle")) {
        if (ZedidRandomAnimationController* idles = RandomIdles()) idles->isIdle = false;
    }
    if (IsClimb(state)) {
        if (PlayerController* hero = controller.get()) {
            engine::Transform& at = hero->transform();
            engine::Vector3 p = at.position();
            // Only the height is replaced; x and z stay as the climb left them. This happens while
            // the body is still kinematic, so physics takes over from the final height.
            p.y = state.IsName("Zedid_ClimbSide Down") ? kClimbDownY : kClimbUpY;
            at.SetPosition(p);
        }
        SetKinematic(false);
    } else if (state.IsName("Reload")) {
        // A bool parameter keeps its value until it is cleared, so leaving it true could send the
        // animator into the reload again.
        animator.SetBool("Reload", false);
        if (AimController* gun = engine::FindFirst<AimController>()) gun->ContinueShootingAfterReload(kShootAfterReloadSeconds);
        // The animator draws the hero's body; the pistol is on the hero's own object above it.
        if (PlayerAimController* pistol = animator.gameObject().GetComponentInParent<PlayerAimController>())
            pistol->ReloadFinished();
    } else if (state.IsName("Grab2-1")) {
        // Pairs with entering Grab2, not with leaving it: the body stays kinematic across the
        // change between the two states. A path out of Grab2 that skips this state would leave it
        // kinematic until a climb ends.
        SetKinematic(false);
    } else if (IsRandomIdle(state) && !animator.GetBool("Walk")) {
        // If Walk is already set, the status is left alone, so a walk that interrupts the idle
        // variation is not marked as idle.
        if (PlayerController* hero = controller.get()) hero->_PlayerStatus = PlayerStatus::idle;
    }
}

void ZedidAnimatorStateBehaviour::Describe(engine::TypeBuilder<ZedidAnimatorStateBehaviour>& t) {
    // The cached randomIdles_ is left out, since RandomIdles() finds it again when needed.
    t.Base<engine::StateHook>();
    t.Field("controller", &ZedidAnimatorStateBehaviour::controller);
}

}  // namespace game
