/*
 * Passes the animator's state changes on to the decision machine by comparing the state's name
 * with fixed strings. The machine answers by setting triggers and flags on its animator, which
 * move the graph to another state and so lead back here. The one thing kept between calls is the
 * reference to the machine.
 */
#include "game/combat/BossFightFSMAnimationBehaviourController.h"

#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/combat/BossFightFSMController.h"

namespace game {
// The graph's own object is tried first, so that with several machines in a scene a graph reaches
// the one beside it. Once the reference is set, both searches are skipped.
BossFightFSMController* BossFightFSMAnimationBehaviourController::MachineOf(engine::Animator& animator) {
    if (!machine_) machine_ = animator.gameObject().GetComponent<BossFightFSMController>();
    if (!machine_) machine_ = engine::FindFirst<BossFightFSMController>();
    return machine_.get();
}

void BossFightFSMAnimationBehaviourController::OnStateEnter(engine::Animator& animator,
                                                            const engine::AnimatorStateInfo& stateInfo, int) {
    BossFightFSMController* m = MachineOf(animator);
    if (!m) return;
    // The match is exact, case included, and other names are ignored, so a state renamed in the
    // graph must be renamed here too.
    const std::string_view state = stateInfo.name;
    if (state == "Same Floor") m->OnSameFloorEntered();
    else if (state == "Aim On Rovad" || state == "Decisions") m->OnAimOrDecisionsEntered();
    else if (state == "Crouch") m->OnCrouchEntered();
    else if (state == "Crouch_Normal") m->OnCrouchNormalEntered();
    else if (state == "Crouch_Fatal") m->OnCrouchFatalEntered();
    else if (state == "Crouch_TP") m->OnCrouchTeleportEntered();
    else if (state == "Normal") m->OnNormalEntered();
    else if (state == "TP") m->OnTeleportEntered();
    else if (state == "Ceiling") m->OnCeilingEntered();
    else if (state == "Finish") m->OnFinishEntered();
}

void BossFightFSMAnimationBehaviourController::OnStateExit(engine::Animator& animator,
                                                           const engine::AnimatorStateInfo& stateInfo, int) {
    const std::string_view state = stateInfo.name;
    // "Decisions" shares its entry handler with "Aim On Rovad" but is not listed here: leaving it
    // keeps "go_next" as it stands.
    if (state != "Same Floor" && state != "Aim On Rovad") return;
    if (BossFightFSMController* m = MachineOf(animator)) m->OnCheckStateExited();
}

void BossFightFSMAnimationBehaviourController::Describe(
    engine::TypeBuilder<BossFightFSMAnimationBehaviourController>& t) {
    t.Base<engine::StateHook>();
}

}  // namespace game
