#pragma once

#include "engine/anim/StateHook.h"
#include "engine/core/Ref.h"

namespace game {

class RovadController;

// The state hook on the chaser's graph: what entering and leaving his
// named states does to him. Leaving the dissolve state moves him to his
// teleport target; leaving the undissolve state or a broken grab resumes
// him after his stillness. States of other names do nothing.
class RovadAnimationBehaviour : public engine::StateHook {
public:
    // The chaser on the animator's object, fetched on the first entry.
    engine::Ref<RovadController> rovad;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                     int layerIndex) override;

    static void Describe(engine::TypeBuilder<RovadAnimationBehaviour>& t);
};

}  // namespace game
