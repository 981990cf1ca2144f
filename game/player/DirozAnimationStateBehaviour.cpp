/*
 * Passes the companion's animator state changes to NPCMovementStates, by state name, and adds the
 * handling of "Idle" on top. The controller is looked up on demand, because the hook can run with
 * no companion present.
 */
#include "game/player/DirozAnimationStateBehaviour.h"

#include "engine/anim/AnimatorStateInfo.h"
#include "engine/core/Lookup.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/player/NPCMovementStates.h"
#include "game/player/PlayAsNPCController.h"

namespace game {

PlayAsNPCController* DirozAnimationStateBehaviour::Controller() {
    // The result is kept, but a failed search is repeated on the next call, so a companion who
    // appears later is still found.
    if (!controller) controller = engine::FindFirst<PlayAsNPCController>();
    return controller.get();
}

void DirozAnimationStateBehaviour::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                                                int) {
    PlayAsNPCController* npc = Controller();
    NPCMovementStates::Enter(animator, stateInfo.name, npc);
    if (npc && stateInfo.IsName("Idle")) npc->canCheckForRandomIdleAnimations = true;
}

void DirozAnimationStateBehaviour::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                                               int) {
    NPCMovementStates::Exit(animator, stateInfo.name);
    // The name is tested first, so leaving other states costs no search for the companion.
    if (stateInfo.IsName("Idle"))
        if (PlayAsNPCController* npc = Controller()) npc->ResetTimer();
}

void DirozAnimationStateBehaviour::Describe(engine::TypeBuilder<DirozAnimationStateBehaviour>& t) {
    t.Base<engine::StateHook>();
    t.Field("controller", &DirozAnimationStateBehaviour::controller);
}

}  // namespace game
