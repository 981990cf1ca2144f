#pragma once

#include "engine/anim/StateHook.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class AimControllerNPC;
class PlayAsNPCController;

// The armed companion's state hook, attached to the states of her animator
// in the scenes where she carries her gun: her status follows the state
// entered (idle, walk, run, noEnergy, and aim on "Aim_Idle"), the shot and
// reload triggers are taken back as their states begin, and leaving
// "Reload" tells the gun the reload is over. It expects both the companion
// and her gun in the scene; a missing one is logged once.
class NPCAnimatorStateBehaviour : public engine::StateHook {
public:
    // The companion and her gun, found on first use.
    engine::Ref<PlayAsNPCController> controller;
    engine::Ref<AimControllerNPC> aiming;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    static void Describe(engine::TypeBuilder<NPCAnimatorStateBehaviour>& t);

private:
    PlayAsNPCController* Controller();
    AimControllerNPC* FindGun();

    bool warnedController_ = false;
    bool warnedGun_ = false;
};

}  // namespace game
