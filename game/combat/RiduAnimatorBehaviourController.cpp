/*
 * Turns animation state entries into the status that RiduController's crawl reads. An entry finds
 * the body, keeps it in ridu, then searches a name table and writes the status of the first match.
 * The body's commands only set animator parameters, so his movement waits until the graph has
 * really changed state.
 */
#include "game/combat/RiduAnimatorBehaviourController.h"

#include <string_view>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/combat/RiduController.h"

namespace game {
namespace {

using Status = RiduController::RiduStatus;

// These names must match the graph's states: one renamed there but not here would leave the
// previous status standing.
constexpr std::pair<std::string_view, Status> kStates[] = {
    {"Idle", Status::idle},
    {"Crouch_Idle", Status::crouch_ide},
    {"Crouch_Walk", Status::crouch_walk},
    {"Crouch_Walk_Angry", Status::crouch_walk_angry},
    {"Crouch_Disappear", Status::crouch_disappear},
    {"Crouch_Appear", Status::crouch_appear},
    {"Scream", Status::scream},
    {"Jen", Status::jen},
    {"Ghost_Idle", Status::ghost_idle},
    {"Ghost_Walk", Status::ghost_walk},
};

}  // namespace

void RiduAnimatorBehaviourController::OnStateEnter(engine::Animator& animator,
                                                   const engine::AnimatorStateInfo& stateInfo, int) {
    // An empty ref is looked up again on the next entry, so a body added later is still found.
    if (!ridu) ridu = animator.gameObject().GetComponent<RiduController>();
    RiduController* body = ridu.get();
    if (!body) return;
    for (const auto& [name, status] : kStates) {
        if (!stateInfo.IsName(name)) continue;
        body->riduStatus = status;
        // An Appear asked for again while he appears must not play it twice.
        if (status == Status::crouch_appear) animator.ResetTrigger("crouch_appear");
        return;
    }
}

void RiduAnimatorBehaviourController::Describe(engine::TypeBuilder<RiduAnimatorBehaviourController>& t) {
    t.Base<engine::StateHook>();
    t.Field("ridu", &RiduAnimatorBehaviourController::ridu);
}

}  // namespace game
