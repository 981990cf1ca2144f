#pragma once

#include "engine/anim/StateHook.h"
#include "engine/core/Ref.h"

namespace game {

// The hook on the states of the boss fight's decision graph: entering a
// state asks the decision machine for its part (a floor check, a delay, a
// choice, an action routine); leaving the two check states lowers "go_next".
// It finds the machine by type on each call; without one it does nothing.
class BossFightFSMController;

class BossFightFSMAnimationBehaviourController : public engine::StateHook {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                     int layerIndex) override;

    static void Describe(engine::TypeBuilder<BossFightFSMAnimationBehaviourController>& t);

private:
    // The machine on the graph's own object, else the first in the scene;
    // kept once found.
    BossFightFSMController* MachineOf(engine::Animator& animator);

    engine::Ref<BossFightFSMController> machine_;
};

}  // namespace game
