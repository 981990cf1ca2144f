#pragma once

#include "engine/anim/StateHook.h"
#include "engine/core/Ref.h"

namespace game {

class RiduController;

// The state hook on Ridu's graph: writes his status from the name of each
// state entered, the only place his status is written. A state of any
// other name leaves it as it was.
class RiduAnimatorBehaviourController : public engine::StateHook {
public:
    // The body on the animator's object, fetched on the first entry.
    engine::Ref<RiduController> ridu;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;

    static void Describe(engine::TypeBuilder<RiduAnimatorBehaviourController>& t);
};

}  // namespace game
