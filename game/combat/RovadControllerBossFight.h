#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/task/RoutineHandle.h"
#include "game/core/OnceWarnings.h"

namespace engine {
class Animator;
class Routine;
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class BossFightFSMController;
class BossFightGun;
class PostInteractionEventBase;
class RovadBossFightDecision;

// Rovad's body in the boss fight. He walks toward his target on the ground
// or along a ceiling, grabs it when close on his level (or strikes from the
// ceiling), and carries out what the decision machine asks: stop, teleport,
// sit, climb, be stunned, take a hit, and resume after a delay. His status
// is written by the state hook on his graph from the states it enters.
class RovadControllerBossFight : public engine::Component {
public:
    enum class Status {
        idle = 0,
        walk = 1,
        walk_guard = 2,
        teleport_dissolve = 3,
        teleport_undissolve = 4,
        crouch_idle = 5,
        crouch_fatal_hit = 6,
        grab = 7,
        grab_kill = 8,  // never set
        grab_break = 9,
        ceiling_idle = 10,
        ceiling_walk = 11,
        ceiling_grabbing = 12,
        ceiling_grab_idle = 13,
        ceiling_grab_kill = 14,  // never set
        ceiling_grab_break = 15,
        ceiling_fall = 16,
        ceiling_fatal = 17,
        stun = 18,  // never set
        stun_idle = 19,
        take_damage_body = 20,
        take_damage_head = 21,
    };

    // How long a routine waits on a state of his graph before it gives up
    // with a warning: the authored graph reaches each within a few seconds,
    // so only a graph that lacks the state gets there.
    static constexpr float kGraphWaitSeconds = 20;

    // ---- Authored tuning and state, in the authored order ----

    // Whom he walks to and grabs: the hero when not set at creation; cutscenes replace it.
    engine::Ref<engine::Transform> target;
    // Copied from the decision configuration on each move step, units per second.
    float followSpeed = 1;
    // x distance at which he grabs on the ground.
    float targetKillDistance = 1;
    engine::Ref<engine::Animator> anim;
    Status rovadStatus = Status::idle;
    // Which walk bool the move step raises: "Walk" or "Walk_Guard".
    std::string walkParameter = "Walk";
    // The story script carrying the grab's timing bar.
    engine::Ref<PostInteractionEventBase> bossFightGrabPostAction;
    // Seconds to wait before resuming.
    float continueDelay = 0;
    // He is on a ceiling.
    bool ceiling = false;
    // Seconds a stun lasts.
    float stunCoolDown = 2;
    // The undissolve of a teleport has finished.
    bool tpDone = false;
    // The knife point of the ground strike.
    engine::Ref<engine::Transform> knife;
    // A cutscene holds him: resuming is skipped.
    bool isOnEvent = false;
    // The fight has ended.
    bool isDead = false;
    // The decision component beside him, the machine and the gun: found on first use.
    engine::Ref<RovadBossFightDecision> bossFightDecisions;
    engine::Ref<BossFightFSMController> bossFightFSMController;
    engine::Ref<engine::Component> aimController;
    // The move step may run.
    bool canContinue = true;
    bool isStuned = false;
    // Within grab reach at the last move step.
    bool isInRange = false;
    // The heights his climb ends at: the upper floor's ceiling and the lower's.
    float topCeilingY = 8.36f;
    float bottomCeilingY = 2.5f;

    // ---- Operations ----

    // Clears the resume latch and canContinue, lowers both walk bools, trigger "stop".
    void Stop();
    // The same without the trigger.
    void StopMove();
    // Clears the resume latch and canContinue only.
    void StopFollow();
    // Resumes after continueDelay; refused while a resume is pending, and
    // after a hit while he grabs or is stunned.
    void Continue(bool backFromTakingDamage);
    void TakeDamage(bool isHead);
    // Only in a walking status: the ground grab or the ceiling strike.
    void Grab();
    // Dissolves with `triggerName`, moves to `to` at the undissolve, resumes
    // when done if `canContinue`.
    void Teleport(engine::Transform* to, bool useY, const std::string& triggerName, bool canContinue);
    void Sit();
    void GoToCeiling();
    // Unless stunned already.
    void Stun();
    // The animation event of the ceiling strike: kills within 0.3 on his level, else resumes.
    void CheckFatalHitCeiling();
    void ResetAllTriggers();
    // Status 0, 1, 2, 10 or 11.
    bool canWalk() const;

    bool CanContinue() const { return canContinue; }
    bool IsCloseToTarget() const { return isInRange; }
    void SetCanContinue(bool value) { canContinue = value; }
    void SetStatus(Status status) { rovadStatus = status; }
    // Status 7, 9, 18 or 19.
    bool IsOnGrabOrStunned() const;
    // A resume has been started since the last stop.
    bool IsContinueStarted() const { return continueStarted_; }

    // His body's kinematic flag, when he has a body.
    void SetKinematic(bool kinematic);
    // The graph, fetched when missing; null (warned once) without one.
    engine::Animator* Graph();
    // The decision component beside him and the machine; null (warned once) without.
    RovadBossFightDecision* Decisions();
    BossFightFSMController* Machine();
    BossFightGun* Gun();

    // ---- Hooks ----

    void OnCreated() override;
    void OnFrame() override;

    static void Describe(engine::TypeBuilder<RovadControllerBossFight>& t);

private:
    void MoveStep(engine::Transform& to);
    void SetTrigger(const char* name);
    void SetBool(const char* name, bool value);
    engine::Routine ContinueRoutine();
    engine::Routine SitRoutine();
    engine::Routine TeleportRoutine(engine::Ref<engine::Transform> to, bool useY, std::string triggerName,
                                    bool resume);
    engine::Routine CeilingRoutine();
    engine::Routine StunRoutine();

    bool continueStarted_ = false;
    // The machine and the gun are looked for in the scene once: the stun
    // asks for them every frame.
    bool soughtMachine_ = false;
    bool soughtGun_ = false;
    engine::RoutineHandle stunRoutine_;
    OnceWarnings warnings_;
};

}  // namespace game
