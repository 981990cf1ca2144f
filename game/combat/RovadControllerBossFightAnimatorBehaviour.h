#pragma once

#include "engine/anim/StateHook.h"
#include "engine/core/Ref.h"

namespace game {

class RovadControllerBossFight;

// The hook on Rovad's boss graph: entering a named state sets his status
// (and a few flags and triggers); leaving a break, a hit or an undissolve
// resumes him. States of other names do nothing.
class RovadControllerBossFightAnimatorBehaviour : public engine::StateHook {
public:
    // The body on the animator's object, fetched on the first call.
    engine::Ref<RovadControllerBossFight> rovad;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                     int layerIndex) override;

    static void Describe(engine::TypeBuilder<RovadControllerBossFightAnimatorBehaviour>& t);
};

}  // namespace game
