#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/OnceWarnings.h"

namespace engine {
class Animator;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class BossFightGun;
class RovadBossFightDecision;

// Chooses what Rovad does next. Its sequencing is an authored graph on its
// own object, whose states call back here through their hook
// (BossFightFSMAnimationBehaviourController): the floor check, a delay
// drawn from the configuration, then a weighted choice whose action routine
// the graph waits for before it goes round again.
class BossFightFSMController : public engine::Component {
public:
    // ---- Authored links and state, in the authored order ----

    engine::Ref<RovadBossFightDecision> decisions;
    // The boss-fight gun.
    engine::Ref<engine::Component> aimController;
    // Its own graph, taken when created.
    engine::Ref<engine::Animator> anim;
    // An action routine was started and the graph waits for it.
    bool check = false;
    // The decision timer runs.
    bool checkDecisionTimer = false;
    float timer = 0;
    // The current decision delay, seconds.
    float delay = 0;
    // The gun's health when created; read by nothing.
    float rovadDefaultHealth = 0;

    // The gun's health has fallen to the current stage's threshold.
    bool CanChangeStage();
    // Clears the timer; no caller in code.
    void StopCheckForDecision();

    // ---- What the graph's states ask ----

    void OnSameFloorEntered();
    void OnAimOrDecisionsEntered();
    void OnCrouchEntered();
    void OnCrouchNormalEntered();
    void OnCrouchFatalEntered();
    void OnCrouchTeleportEntered();
    void OnNormalEntered();
    void OnTeleportEntered();
    void OnCeilingEntered();
    void OnFinishEntered();
    // Leaving "Same Floor" or "Aim On Rovad".
    void OnCheckStateExited();

    BossFightGun* Gun();
    // Whether the laser rests on Rovad: the companion's gun's when she has one, else the boss gun's.
    bool IsAimOnRovad();

    void OnCreated() override;
    void OnFrame() override;

    static void Describe(engine::TypeBuilder<BossFightFSMController>& t);

private:
    void StopTimer();
    void CheckDecisionDelay();
    void MakeDecision();
    void SetGoNext(bool value);
    void Trigger(const char* name);
    RovadBossFightDecision* Decisions();

    // Each scene lookup is made once: per-frame work never scans the scene.
    bool soughtDecisions_ = false;
    bool soughtGun_ = false;
    OnceWarnings warnings_;
};

}  // namespace game
