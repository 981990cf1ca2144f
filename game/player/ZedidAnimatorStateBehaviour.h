#pragma once

#include "engine/anim/StateHook.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class PlayerController;
class ZedidRandomAnimationController;

// The hero's state hook, on the states of his animator: the idle state
// tells the idle variations, the climbs and the second grab make his body
// kinematic and put it back, the grab starts the boss-fight aim, the end of
// a reload hands back to the guns, and the idle variations set his status.
class ZedidAnimatorStateBehaviour : public engine::StateHook {
public:
    // Heights the hero is put at when a climb ends.
    static constexpr float kClimbUpY = 3.5f;
    static constexpr float kClimbDownY = -2.36f;
    // Seconds after a reload before the boss-fight gun shoots again.
    static constexpr float kShootAfterReloadSeconds = 0.2f;

    // The scene's hero.
    engine::Ref<PlayerController> controller;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;

    static void Describe(engine::TypeBuilder<ZedidAnimatorStateBehaviour>& t);

private:
    ZedidRandomAnimationController* RandomIdles();
    void SetKinematic(bool on);
    engine::Ref<ZedidRandomAnimationController> randomIdles_;
};

}  // namespace game
