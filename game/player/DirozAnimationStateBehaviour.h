#pragma once

#include "engine/anim/StateHook.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class PlayAsNPCController;

// The plain companion's state hook, attached to the states of her animator:
// her status follows the state entered (idle, walk, run, noEnergy), and
// entering "Idle" arms her random idle again, leaving it restarts her
// standing time. Without a companion in the scene it writes only the bools.
class DirozAnimationStateBehaviour : public engine::StateHook {
public:
    // The companion, found by type on first use.
    engine::Ref<PlayAsNPCController> controller;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    static void Describe(engine::TypeBuilder<DirozAnimationStateBehaviour>& t);

private:
    PlayAsNPCController* Controller();
};

}  // namespace game
