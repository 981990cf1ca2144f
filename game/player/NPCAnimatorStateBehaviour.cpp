/*
 * Both callbacks first offer the state to NPCMovementStates, which handles the shared movement
 * states and answers true; only names it declines reach the armed states here. The companion and
 * the gun are looked up through cached references that the callbacks fill on demand.
 */
#include "game/player/NPCAnimatorStateBehaviour.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/combat/AimControllerNPC.h"
#include "game/player/NPCMovementStates.h"
#include "game/player/PlayAsNPCController.h"

namespace game {

// The search is repeated on later calls while the reference is empty, so a companion that appears
// late is still found; the flag limits the warning to one.
PlayAsNPCController* NPCAnimatorStateBehaviour::Controller() {
    if (!controller) controller = engine::FindFirst<PlayAsNPCController>();
    if (!controller && !warnedController_) {
        engine::Log::Warning("NPCAnimatorStateBehaviour: no PlayAsNPCController in the scene");
        warnedController_ = true;
    }
    return controller.get();
}

AimControllerNPC* NPCAnimatorStateBehaviour::FindGun() {
    if (!aiming) aiming = engine::FindFirst<AimControllerNPC>();
    if (!aiming && !warnedGun_) {
        engine::Log::Warning("NPCAnimatorStateBehaviour: no companion's gun (AimControllerNPC) in the scene");
        warnedGun_ = true;
    }
    return aiming.get();
}

void NPCAnimatorStateBehaviour::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                                             int) {
    // Controller() is evaluated before Enter compares names, so entering any state, even "Shoot",
    // performs the lookup and may log the warning.
    if (NPCMovementStates::Enter(animator, stateInfo.name, Controller())) return;
    // Taking the trigger back keeps a request still pending on entry from starting the same state
    // again.
    if (stateInfo.IsName("Shoot")) animator.ResetTrigger("Shoot");
    else if (stateInfo.IsName("Reload")) animator.ResetTrigger("Reload");
    else if (stateInfo.IsName("Aim_Idle"))
        if (PlayAsNPCController* npc = Controller()) npc->status = NPCStatus::aim;
}

void NPCAnimatorStateBehaviour::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                                            int) {
    if (NPCMovementStates::Exit(animator, stateInfo.name)) return;
    // Tied to leaving the state, so the flag drops whichever way the reload ends.
    if (stateInfo.IsName("Reload"))
        if (AimControllerNPC* gun = FindGun()) gun->isReloading = false;
}

void NPCAnimatorStateBehaviour::Describe(engine::TypeBuilder<NPCAnimatorStateBehaviour>& t) {
    t.Base<engine::StateHook>();
    t.Field("controller", &NPCAnimatorStateBehaviour::controller);
    t.Field("aiming", &NPCAnimatorStateBehaviour::aiming);
}

}  // namespace game
