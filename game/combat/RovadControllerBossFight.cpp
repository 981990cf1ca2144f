/*
 * Drives Rovad's movement and reactions in the boss fight from a per-frame step plus routines that
 * wait on his animation graph. While his status allows walking and canContinue is set, each frame
 * turns him to the target and either steps closer or starts a grab. Every interruption goes
 * through StopFollow, which clears both canContinue and the resume latch; Continue then restarts
 * the decisions and the walking after continueDelay. The routines set a trigger and wait for
 * rovadStatus or tpDone to change from outside them, so these fields are the link between graph
 * and code.
 */
#include "game/combat/RovadControllerBossFight.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Body2D.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/task/Routine.h"
#include "game/combat/BossFightConfigurations.h"
#include "game/combat/BossFightFSMController.h"
#include "game/combat/BossFightGrabScript.h"
#include "game/combat/BossFightGun.h"
#include "game/combat/RovadBossFightDecision.h"
#include "game/combat/RovadSFXController.h"
#include "game/combat/RovadVictim.h"
#include "game/core/GameEventManager.h"
#include "game/core/PostInteractionEventBase.h"
#include "game/player/PlayAsNPCController.h"
#include "game/player/PlayerController.h"
#include "game/player/ZedidDeathController.h"
#include "game/story/common/StoryWaits.h"

namespace game {
namespace {

using Status = RovadControllerBossFight::Status;

// A target within this height of him stands on his floor, world units.
constexpr float kSameFloor = 0.1f;
// Reach along a ceiling, and the ceiling strike's reach, world units.
constexpr float kCeilingReach = 0.1f;
// Wider than the reach that starts the strike: a target 0.05 away when it begins and 0.25 away
// when the blow lands is still hit.
constexpr float kCeilingStrikeReach = 0.3f;
constexpr float kGraphWaitSeconds = RovadControllerBossFight::kGraphWaitSeconds;

}  // namespace

// ---- Hooks ----

void RovadControllerBossFight::OnCreated() {
    // A target assigned before creation is kept; the hero is only the fallback.
    if (!target) {
        if (PlayerController* hero = engine::FindFirst<PlayerController>()) target = &hero->transform();
        else warnings_.Warn("target", "RovadControllerBossFight on ", gameObject().name, ": no hero to walk to");
    }
}

// During a broken grab or an idle stun he neither turns nor walks. In other statuses he keeps
// facing the target even when he may not walk.
void RovadControllerBossFight::OnFrame() {
    if (rovadStatus == Status::grab_break || rovadStatus == Status::stun_idle) return;
    engine::Transform* to = target.get();
    if (!to) return;
    if (rovadStatus != Status::stun) {
        engine::Vector3 s = transform().localScale();
        // Only the sign changes, so his authored size survives. Grab later reads this sign as the
        // way he faces; at equal x he faces left.
        s.x = transform().position().x < to->position().x ? std::fabs(s.x) : -std::fabs(s.x);
        transform().SetLocalScale(s);
    }
    // Two separate gates: the status says whether his current animation permits walking,
    // canContinue whether he has been stopped.
    if (canWalk() && canContinue) MoveStep(*to);
}

// One frame of pursuit, ending in a grab, a halt in reach, or a step. The ceiling cases come first
// because there the reach is 0.1 instead of targetKillDistance and the level is judged by the
// decision component.
void RovadControllerBossFight::MoveStep(engine::Transform& to) {
    const engine::Vector3 me = transform().position();
    const engine::Vector3 them = to.position();
    const float a = std::fabs(me.x - them.x);
    // In ceiling_walk this holds only within reach; in ceiling_idle it always holds, which keeps
    // him out of the ground test below. Idle on the ceiling with the target 2 units away, he
    // therefore skips both tests and walks.
    const bool onCeilingStep =
        rovadStatus == Status::ceiling_idle || (rovadStatus == Status::ceiling_walk && a <= kCeilingReach);
    if (onCeilingStep && a <= kCeilingReach) {
        isInRange = true;
        RovadBossFightDecision* d = Decisions();
        // Right above or below a target on another level he waits in place: isInRange is true, but
        // there is neither strike nor step.
        if (d && d->IsOnSameLevelOnCeiling()) Grab();
        return;
    }
    // On the ground both distances count: with targetKillDistance 1, a target 0.8 away in x and
    // 0.05 in height is grabbed, while one 0.8 away and 0.5 higher is still walked toward.
    if (!onCeilingStep && rovadStatus != Status::ceiling_walk && std::fabs(them.y - me.y) < kSameFloor) {
        isInRange = a <= targetKillDistance;
        if (isInRange) {
            Grab();
            return;
        }
    }
    isInRange = false;
    if (!canWalk()) return;

    RovadBossFightDecision* d = Decisions();
    BossFightConfigurations* config = d ? d->Config() : nullptr;
    // Without a configuration the last speed stays in use.
    if (config) followSpeed = config->followSpeed;
    // Never past the target's x: at any frame length he stops on it, within
    // every reach.
    const float step = std::min(followSpeed * engine::Time::deltaTime(), a);
    // At x 5 with the target at 4.95 and a raw step of 0.2, the step is cut to 0.05 and he lands
    // on 4.95 rather than on 4.8. Only x changes.
    transform().SetPosition({them.x < me.x ? me.x - step : me.x + step, me.y, me.z});
    SetBool(walkParameter.c_str(), true);
    if (engine::Animator* g = Graph(); g && config) g->SetFloat("walk_speed", config->walkSpeedAnimationMultiplier);
    // The status is set here at once, not left to the graph, so the next frame already sees him
    // walking. The guard walk takes precedence over the ceiling flag.
    if (walkParameter == "Walk_Guard") rovadStatus = Status::walk_guard;
    else rovadStatus = ceiling ? Status::ceiling_walk : Status::walk;
}

// ---- Links ----

engine::Animator* RovadControllerBossFight::Graph() {
    if (!anim) anim = gameObject().GetComponent<engine::Animator>();
    if (!anim) warnings_.Warn("anim", "RovadControllerBossFight on ", gameObject().name, ": no animator");
    return anim.get();
}

RovadBossFightDecision* RovadControllerBossFight::Decisions() {
    if (!bossFightDecisions) bossFightDecisions = gameObject().GetComponent<RovadBossFightDecision>();
    if (!bossFightDecisions)
        warnings_.Warn("decisions", "RovadControllerBossFight on ", gameObject().name, ": no RovadBossFightDecision beside him");
    return bossFightDecisions.get();
}

BossFightFSMController* RovadControllerBossFight::Machine() {
    // A failed search is not repeated, but a machine assigned to the field later is still
    // returned.
    if (!bossFightFSMController && !soughtMachine_) bossFightFSMController = engine::FindFirst<BossFightFSMController>();
    soughtMachine_ = true;
    if (!bossFightFSMController)
        warnings_.Warn("machine", "RovadControllerBossFight on ", gameObject().name, ": no BossFightFSMController");
    return bossFightFSMController.get();
}

BossFightGun* RovadControllerBossFight::Gun() {
    // The field holds a plain component, so the gun is cast to one for storage and
    // BossFightGun::Of turns it back on each call.
    if (!aimController && !soughtGun_) aimController = dynamic_cast<engine::Component*>(BossFightGun::FindInScene());
    soughtGun_ = true;
    return BossFightGun::Of(aimController.get());
}

void RovadControllerBossFight::SetTrigger(const char* name) {
    if (engine::Animator* g = Graph()) g->SetTrigger(name);
}

void RovadControllerBossFight::SetBool(const char* name, bool value) {
    if (engine::Animator* g = Graph()) g->SetBool(name, value);
}

void RovadControllerBossFight::SetKinematic(bool kinematic) {
    if (auto* body = gameObject().GetComponent<engine::Body2D>()) body->isKinematic = kinematic;
}

// ---- Status ----

bool RovadControllerBossFight::canWalk() const {
    switch (rovadStatus) {
        case Status::idle:
        case Status::walk:
        case Status::walk_guard:
        case Status::ceiling_idle:
        case Status::ceiling_walk: return true;
        default: return false;
    }
}

bool RovadControllerBossFight::IsOnGrabOrStunned() const {
    return rovadStatus == Status::grab || rovadStatus == Status::grab_break || rovadStatus == Status::stun ||
           rovadStatus == Status::stun_idle;
}

// StunRoutine runs this first, so that no trigger set earlier competes with "stun".
void RovadControllerBossFight::ResetAllTriggers() {
    engine::Animator* g = Graph();
    if (!g) return;
    for (const engine::AnimatorControllerParameter& p : g->parameters())
        if (p.type == engine::AnimatorControllerParameterType::Trigger) g->ResetTrigger(p.name);
}

// ---- Stopping and resuming ----

void RovadControllerBossFight::StopFollow() {
    // Clearing the latch is what lets the next Continue through. It stays set after a resume has
    // finished, so without a stop in between a second Continue does nothing.
    continueStarted_ = false;
    canContinue = false;
}

void RovadControllerBossFight::StopMove() {
    StopFollow();
    SetBool("Walk", false);
    SetBool("Walk_Guard", false);
}

void RovadControllerBossFight::Stop() {
    StopMove();
    SetTrigger("stop");
}

void RovadControllerBossFight::Continue(bool backFromTakingDamage) {
    if (continueStarted_) return;
    // Only a resume after a hit is refused here. The end of a stun passes false, because his
    // status may still be stun_idle at that moment.
    if (backFromTakingDamage && (rovadStatus == Status::grab || rovadStatus == Status::grab_break ||
                                 rovadStatus == Status::stun || rovadStatus == Status::stun_idle))
        return;
    continueStarted_ = true;
    StartRoutine(ContinueRoutine());
}

engine::Routine RovadControllerBossFight::ContinueRoutine() {
    // In a cutscene the delay is used up, but neither the decisions nor the walking start.
    if (isOnEvent) {
        continueDelay = 0;
        co_return;
    }
    co_await engine::WaitSeconds(continueDelay);
    if (RovadBossFightDecision* d = Decisions()) d->StartDecisions();
    // The delay serves one resume; the next has none unless a caller sets it again.
    continueDelay = 0;
    canContinue = true;
}

// ---- Grab and hits ----

void RovadControllerBossFight::Grab() {
    // Callers other than the move step can reach this too, so the status is checked again. Until
    // the graph reports the grab, the canContinue cleared by StopMove keeps the move step from
    // grabbing twice.
    if (!canWalk()) return;
    SetBool("Walk", false);
    SetBool("Walk_Guard", false);
    RovadBossFightDecision* d = Decisions();
    if (d) d->FreezeDecisions();
    // The ceiling strike leaves the victim free: whether it hits is decided later, in
    // CheckFatalHitCeiling.
    if (ceiling) {
        StopMove();
        SetTrigger("ceiling_fatal");
        return;
    }
    engine::Transform* body = target.get();
    // Checked before the screen is taken, so a grab with no target leaves the HUD as it was.
    if (!body) {
        warnings_.Warn("grab target", "RovadControllerBossFight on ", gameObject().name, ": a grab with no target");
        StopMove();
        return;
    }
    GameEventManager::OnIsOnCanvas();
    GameEventManager::OnCommonCanvasDisable();
    const RovadVictim victim(*body);
    const bool hisRight = transform().localScale().x > 0;
    // The two must face each other: if both look right, the victim is turned left.
    if (victim.FacesRight() == hisRight) victim.FlipFace();
    const engine::Vector3 me = transform().position();
    const bool victimOnRight = body->position().x > me.x;
    // The victim is snapped to exactly the grab distance on the side it stands on, at his height
    // and depth. With him at x 10 and a distance of 1, a victim at 10.6 goes to 11 and one at 9.7
    // goes to 9.
    const float x = victimOnRight ? me.x + targetKillDistance : me.x - targetKillDistance;
    body->SetPosition({x, me.y, me.z});

    // Closed leaving the screen alone: the grab has just taken it.
    BossFightGun* gun = Gun();
    if (gun && gun->IsAiming()) gun->InitiateAiming(false);
    if (PlayerController* hero = victim.hero()) hero->Grab();
    else if (PlayAsNPCController* companion = victim.companion()) companion->Grab();
    if (gun) gun->StopFireRateWait();

    if (PostInteractionEventBase* script = bossFightGrabPostAction.get()) {
        engine::GameObject* bar = d ? d->currentGrabSlider.get() : nullptr;
        if (!bar) warnings_.Warn("grab bar", "RovadControllerBossFight on ", gameObject().name, ": no grab bar for this stage");
        // The script needs the snapped position and the bar before DoAction runs. A script of
        // another type is simply run, and a missing bar is passed on as null.
        if (auto* grabScript = dynamic_cast<BossFightGrabScript*>(script)) grabScript->SetGrab(body->position(), bar);
        script->DoAction();
    }
    SetTrigger("grab");
    StopMove();
}

// Stops him and plays the reaction; the resume has to come from a later Continue.
void RovadControllerBossFight::TakeDamage(bool isHead) {
    StopMove();
    if (RovadBossFightDecision* d = Decisions()) d->FreezeDecisions();
    engine::Animator* g = Graph();
    if (!g) return;
    // The integer picks the reaction and is set before "dmg" fires: 0 or 1 at random for the body,
    // 2 for the head. A head hit on his guard walk leaves the previous value.
    if (!isHead) g->SetInteger("hit_body", engine::Random::value() < 0.5f ? 1 : 0);
    else if (rovadStatus != Status::walk_guard) g->SetInteger("hit_body", 2);
    g->SetTrigger("dmg");
}

// ---- Teleport, sit, climb ----

void RovadControllerBossFight::Teleport(engine::Transform* to, bool useY, const std::string& triggerName,
                                        bool resume) {
    // Refused before the routine starts, so he is neither stopped nor dissolved.
    if (!to) {
        warnings_.Warn("teleport to", "RovadControllerBossFight on ", gameObject().name, ": a teleport to nowhere");
        return;
    }
    StartRoutine(TeleportRoutine(to, useY, triggerName, resume));
}

engine::Routine RovadControllerBossFight::TeleportRoutine(engine::Ref<engine::Transform> to, bool useY,
                                                          std::string triggerName, bool resume) {
    // Cleared before the trigger, or the flag left by an earlier teleport would end the second
    // wait at once.
    tpDone = false;
    if (triggerName == "tp" || triggerName == "tp_ceiling") StopMove();
    co_await engine::NextFrame();
    SetTrigger(triggerName.c_str());
    // He is moved only once the undissolve state is reported, so the jump does not show during the
    // dissolve.
    co_await WaitForCondition([this] { return rovadStatus == Status::teleport_undissolve; }, kGraphWaitSeconds,
                              "Rovad's undissolve");
    // The destination may have gone during the wait; then he reappears where he was.
    if (engine::Transform* where = to.get()) {
        const engine::Vector3 at = where->position();
        const engine::Vector3 me = transform().position();
        // With useY he takes the marker's whole position, z included. From (2, 0, 0) to a marker
        // at (7, 3, 1) he lands on (7, 3, 1) with it and on (7, 0, 0) without.
        transform().SetPosition(useY ? at : engine::Vector3{at.x, me.y, me.z});
    }
    co_await WaitForCondition([this] { return tpDone; }, kGraphWaitSeconds, "the end of Rovad's undissolve");
    if (resume) Continue(false);
}

// Nothing here resumes him: he stays seated until something calls Continue.
void RovadControllerBossFight::Sit() {
    StopMove();
    StartRoutine(SitRoutine());
}

engine::Routine RovadControllerBossFight::SitRoutine() {
    co_await engine::NextFrame();
    SetTrigger("sit");
}

void RovadControllerBossFight::GoToCeiling() { StartRoutine(CeilingRoutine()); }

engine::Routine RovadControllerBossFight::CeilingRoutine() {
    // The climb is triggered only from idle, so he is stopped first and the routine waits for that
    // status.
    Stop();
    co_await WaitForCondition([this] { return rovadStatus == Status::idle; }, kGraphWaitSeconds, "Rovad's idle");
    // Kinematic for the climb, so that physics does not pull him down, and released once he is
    // idle on the ceiling.
    SetKinematic(true);
    SetTrigger("ceiling");
    co_await WaitForCondition([this] { return rovadStatus == Status::ceiling_idle; }, kGraphWaitSeconds,
                              "Rovad on the ceiling");
    SetKinematic(false);
    Continue(false);
}

// ---- Stun ----

void RovadControllerBossFight::Stun() {
    if (isStuned) return;
    stunRoutine_ = StartRoutine(StunRoutine());
}

engine::Routine RovadControllerBossFight::StunRoutine() {
    ResetAllTriggers();
    isStuned = true;
    RovadBossFightDecision* d = Decisions();
    // Decisions are frozen and walking stopped before the trigger, so that no new order arrives
    // during the stun.
    if (d) d->FreezeDecisions();
    StopMove();
    co_await engine::NextFrame();
    SetTrigger("stun");
    if (auto* sfx = gameObject().GetComponent<RovadSFXController>()) sfx->PlayRovadStun();
    // The end is fixed once: a stun begun at 100 s with a cooldown of 2 ends at 102 s, even if
    // stunCoolDown changes meanwhile.
    const double until = engine::Time::timeAsDouble() + stunCoolDown;
    while (engine::Time::timeAsDouble() < until) {
        BossFightFSMController* machine = Machine();
        // Tested every frame, so a due stage change cuts the stun short. That path fires no
        // "unstun" and calls no Continue; the decision component takes over through GoToNextStage.
        if (machine && machine->CanChangeStage()) {
            BossFightGun* gun = Gun();
            if (gun && gun->IsAiming()) gun->InitiateAiming(false);
            // Cleared before the stage changes, so that a stun in the next stage is not refused.
            isStuned = false;
            if (d) d->GoToNextStage();
            co_return;
        }
        co_await engine::NextFrame();
    }
    SetTrigger("unstun");
    // Must be set before Continue, whose routine reads it: he stands for one more second before
    // walking. The StopMove above has cleared the latch, so the resume is accepted.
    continueDelay = 1;
    Continue(false);
    isStuned = false;
}

// ---- The ceiling strike ----

void RovadControllerBossFight::CheckFatalHitCeiling() {
    // The knife sounds on a miss as well.
    if (auto* sfx = gameObject().GetComponent<RovadSFXController>()) sfx->PlayRovadKnifeHitCeiling();
    engine::Transform* to = target.get();
    RovadBossFightDecision* d = Decisions();
    // Measured anew when the blow lands, since the target may have moved since the strike began:
    // 0.25 away is a hit, 0.35 a miss.
    const bool inReach = to && std::fabs(to->position().x - transform().position().x) <= kCeilingStrikeReach;
    if (inReach && d && d->IsOnSameLevelOnCeiling()) {
        if (ZedidDeathController* death = to->gameObject().GetComponent<ZedidDeathController>()) {
            death->Die("Zedid_Cut_Hand", 3, 0);
        } else {
            warnings_.Warn("death", "RovadControllerBossFight on ", gameObject().name, ": his target cannot die");
        }
        StopMove();
        // After a hit he stays stopped, even when the target has no death component; only a miss
        // goes on to Continue.
        d->hold = true;
        return;
    }
    Continue(false);
}

// ---- Description ----

void RovadControllerBossFight::Describe(engine::TypeBuilder<RovadControllerBossFight>& t) {
    using R = RovadControllerBossFight;
    // Binds each member to a name given as a string, so renaming a member in C++ leaves its
    // registered name unchanged until the string is edited too. The resume latch, the search flags
    // and the stun handle are not registered.
    t.Base<engine::Component>();
    t.Field("target", &R::target);
    t.Field("followSpeed", &R::followSpeed);
    t.Field("targetKillDistance", &R::targetKillDistance);
    t.Field("anim", &R::anim);
    t.Field("rovadStatus", &R::rovadStatus);
    t.Field("walkParameter", &R::walkParameter);
    t.Field("bossFightGrabPostAction", &R::bossFightGrabPostAction);
    t.Field("continueDelay", &R::continueDelay);
    t.Field("ceiling", &R::ceiling);
    t.Field("stunCoolDown", &R::stunCoolDown);
    t.Field("tpDone", &R::tpDone);
    t.Field("knife", &R::knife);
    t.Field("isOnEvent", &R::isOnEvent);
    t.Field("isDead", &R::isDead);
    t.Field("bossFightDecisions", &R::bossFightDecisions);
    t.Field("bossFightFSMController", &R::bossFightFSMController);
    t.Field("aimController", &R::aimController);
    t.Field("canContinue", &R::canContinue);
    t.Field("isStuned", &R::isStuned);
    t.Field("isInRange", &R::isInRange);
    t.Field("topCeilingY", &R::topCeilingY);
    t.Field("bottomCeilingY", &R::bottomCeilingY);

    // Teleport, with its reference and marker arguments, is not among the registered methods.
    t.Method("Stop", &R::Stop);
    t.Method("StopMove", &R::StopMove);
    t.Method("StopFollow", &R::StopFollow);
    t.Method("Continue", &R::Continue);
    t.Method("TakeDamage", &R::TakeDamage);
    t.Method("Grab", &R::Grab);
    t.Method("Sit", &R::Sit);
    t.Method("GoToCeiling", &R::GoToCeiling);
    t.Method("Stun", &R::Stun);
    t.Method("CheckFatalHitCeiling", &R::CheckFatalHitCeiling);
    t.Method("ResetAllTriggers", &R::ResetAllTriggers);
}

}  // namespace game
