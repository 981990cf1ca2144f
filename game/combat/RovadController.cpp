/*
 * Moves a pursuer along x toward the hero, or toward the companion when there is no hero, and
 * kills or grabs his target once it is in reach. Each frame OnFrame runs down an optional delay,
 * then lets Follow either walk or attack, and turns him to his target. `rovadStatus` decides what
 * may start: walking, killing and grabbing begin only from idle or walk. The animator's bools
 * mirror that status, so the two have to change together. Most teleports come in two parts, a
 * starter that records the goal and raises the animation, and TeleportRovadToPosition, which makes
 * the move.
 */
#include "game/combat/RovadController.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/task/Routine.h"
#include "game/combat/AimController.h"
#include "game/combat/RovadVictim.h"
#include "game/core/GameData.h"
#include "game/core/GameEventManager.h"
#include "game/core/PostInteractionEventBase.h"
#include "game/player/PlayAsNPCController.h"
#include "game/player/PlayerController.h"

namespace game {
namespace {

using Status = RovadController::RovadStatus;

// A target within this height of him stands on his floor, world units.
constexpr float kSameFloor = 0.1f;

}  // namespace

// ---- Hooks ----

void RovadController::OnCreated() {
    // Sent once, at creation; a later change of the field does not reach the graph by itself.
    if (engine::Animator* a = Graph()) a->SetFloat("Walk2_Speed_Mult", walkSpeedMultiplier);
    // The companion is sought only when the scene has no hero.
    if (PlayerController* hero = engine::FindFirst<PlayerController>()) {
        target = &hero->transform();
    } else if (PlayAsNPCController* companion = engine::FindFirst<PlayAsNPCController>()) {
        target = &companion->transform();
    } else {
        warnings_.Warn("target", "RovadController on ", gameObject().name, ": no hero or companion to follow");
    }
    // Also lowers the walk or teleport bools if he was authored in one of those states.
    Idle();
}

void RovadController::OnDestroy() {
    if (engine::GameObject* marker = fastTeleportMarker_.get()) engine::Destroy(marker);
}

void RovadController::OnFrame() {
    engine::Transform* victim = target.get();
    if (!victim) return;
    // A teleport or a scripted event stops his walking and attacks, but he still turns to his
    // target; only the stun stops that too.
    if (rovadStatus != Status::teleporting && !isOnEvent) {
        // A frame either counts down or follows. From a timer of 0.03 with frames of 0.016 it
        // falls to 0.014, then below zero, and he starts on the third frame.
        if (useDelayActivation && timer > 0) timer -= engine::Time::deltaTime();
        else Follow(*victim);
    }
    if (rovadStatus != Status::stun) FaceTarget(*victim);
}

void RovadController::FaceTarget(const engine::Transform& victim) {
    engine::Vector3 s = transform().localScale();
    // Only the sign changes, so an authored size of 1.2 stays 1.2 or becomes -1.2. At equal x he
    // faces left.
    s.x = transform().position().x < victim.position().x ? std::fabs(s.x) : -std::fabs(s.x);
    transform().SetLocalScale(s);
}

void RovadController::Follow(engine::Transform& victim) {
    if (!followTarget) return;
    const engine::Vector3 me = transform().position();
    const engine::Vector3 them = victim.position();
    // Reach is measured along x alone; height is judged separately below.
    if (std::fabs(me.x - them.x) <= targetKillDistance) {
        // From the ceiling the target is on the floor beneath, so no height test applies.
        if (isOnBossFightMode && GetBool("Ceiling")) {
            Grab();
        } else if (!useTargetY || std::fabs(them.y - me.y) < kSameFloor) {
            if (isOnBossFightMode) Grab();
            else Kill();
        }
        // Within reach he never steps further, even when the height test refused the attack, so he
        // does not walk past a target above or below him.
        return;
    }
    if (rovadStatus != Status::idle && rovadStatus != Status::walk) return;
    // Scaled by frame time: at speed 2 and a frame of 0.02 seconds he moves 0.04 units. Height and
    // depth stay the same.
    const float step = followSpeed * engine::Time::deltaTime();
    transform().SetPosition({them.x < me.x ? me.x - step : me.x + step, me.y, me.z});
    Walk();
}

// ---- Animation parameters ----

engine::Animator* RovadController::Graph() {
    // Looked up on first need and kept; an empty reference is sought again at each call.
    if (!anim) anim = gameObject().GetComponent<engine::Animator>();
    if (!anim) warnings_.Warn("anim", "RovadController on ", gameObject().name, ": no animator on his object");
    return anim.get();
}

void RovadController::SetBool(const char* name, bool value) {
    if (engine::Animator* a = Graph()) a->SetBool(name, value);
}

bool RovadController::GetBool(const char* name) {
    engine::Animator* a = Graph();
    // Without an animator each bool reads as false, so the ceiling branches are not taken.
    return a && a->GetBool(name);
}

// ---- Walking ----

void RovadController::Idle() {
    // Only the bools of walking and teleporting are lowered. Leaving a crouch, stun, kill or grab
    // through here changes the status but not that state's bool.
    if (rovadStatus == Status::teleporting) SetBool("Teleporting", false);
    if (rovadStatus == Status::teleporting || rovadStatus == Status::walk) SetBool("Walk2", false);
    rovadStatus = Status::idle;
}

void RovadController::Walk() {
    // Follow calls this on each step, and the guard lets only the first one touch the animator.
    if (rovadStatus != Status::idle) return;
    SetBool("Walk2", true);
    rovadStatus = Status::walk;
}

// ---- Kill and grab ----

void RovadController::HoldTheScreen() {
    GameEventManager::OnIsOnCanvas();
    GameEventManager::OnCommonCanvasDisable();
}

void RovadController::Kill() {
    // Follow repeats the call while the target is in reach; once the status is `kill` the repeats
    // end here.
    if (rovadStatus != Status::idle && rovadStatus != Status::walk) return;
    engine::Transform* body = target.get();
    if (!body) return;
    // Taken only after the guards, so a refused kill does not leave the screen held.
    HoldTheScreen();
    // An open timing bar closes itself on this.
    GameData::GetInstance()->cancelUIMechanics = true;
    const RovadVictim victim(*body);
    // Facing the same way as Rovad means the victim's back is to him, which picks "Kill2" together
    // with "Death2". The two names must stay paired for the animations to match.
    const bool facesAway = victim.FacesRight() == (transform().localScale().x > 0);
    SetBool(facesAway ? "Kill2" : "Kill", true);
    if (engine::Animator* a = victim.Animator()) a->SetTrigger(facesAway ? "Death2" : "Death");
    else warnings_.Warn("victim anim", "RovadController on ", gameObject().name, ": his victim has no animator");
    if (PlayerController* hero = victim.hero()) hero->SetEnabled(false);
    rovadStatus = Status::kill;
}

void RovadController::Grab() {
    if (rovadStatus != Status::idle && rovadStatus != Status::walk) return;
    engine::Transform* body = target.get();
    if (!body) return;
    HoldTheScreen();
    const RovadVictim victim(*body);
    // Equal facing means the victim looks away, so he is turned to face Rovad for the grab.
    if (victim.FacesRight() == (transform().localScale().x > 0)) victim.FlipFace();

    const bool ceiling = GetBool("Ceiling");
    const engine::Vector3 me = transform().position();
    const engine::Vector3 them = body->position();
    // Puts the victim exactly at kill distance on the side he is already on. With Rovad at 2 and a
    // distance of 0.8, a victim at 2.5 goes to 2.8 and one at 1.5 to 1.2. From the ceiling he
    // keeps his own height and depth.
    const float x = them.x > me.x ? me.x + targetKillDistance : me.x - targetKillDistance;
    body->SetPosition(ceiling ? engine::Vector3{x, them.y, them.z} : engine::Vector3{x, me.y, me.z});

    SetBool("Boss Fight", true);
    SetBool("Grab", true);
    // The gun is closed without touching the modal state or the HUD, which
    // the grab has just taken.
    AimController* gun = engine::FindFirst<AimController>();
    if (gun && gun->startAiming) gun->InitiateAiming(false);

    if (PlayerController* hero = victim.hero()) {
        // The hero's position is read after the move above, so the point one unit over him matches
        // his new x.
        if (ceiling) hero->Grab2(hero->transform().position() + engine::Vector3{0, 1, 0});
        else hero->Grab();
    } else if (PlayAsNPCController* companion = victim.companion(); companion && !ceiling) {
        companion->Grab();
    }

    if (gun) gun->StopFireRateWait();
    // Set before the script runs, so an action that looks at Rovad finds him already grabbing.
    rovadStatus = Status::grab;
    if (PostInteractionEventBase* script = bossFightGrabPostAction.get()) script->DoAction();
}

// ---- Teleports ----

void RovadController::Teleport(engine::Transform* where, engine::Vector3 withOffset) {
    // Only starts the teleport; the position changes in TeleportRovadToPosition. Unlike
    // SetTeleportAnimation, this leaves `followTarget` as it is.
    Graph();
    rovadStatus = Status::teleporting;
    SetBool("Teleporting", true);
    teleportTarget = where;
    offset = withOffset;
}

void RovadController::Teleport(engine::Transform* where, bool enterFromLeft) {
    // A call during a teleport does not restart the animation but still replaces the goal.
    // `offset` is not touched, and its x is added to the move.
    SetTeleportAnimation();
    teleportTarget = where;
    isLeftSide = enterFromLeft;
}

void RovadController::SetTeleportAnimation() {
    if (rovadStatus == Status::teleporting) return;
    // Run while the old status is still known, since Idle uses it to decide which bools to lower.
    Idle();
    rovadStatus = Status::teleporting;
    Graph();
    // The end of the teleport does not turn following on again.
    followTarget = false;
    SetBool("Teleporting", true);
    SetBool("Walk2", false);
}

void RovadController::FastTeleport(engine::Transform* where, bool enterFromLeft) {
    rovadStatus = Status::teleporting;
    if (engine::Animator* a = Graph()) a->SetTrigger("FastTp");
    teleportTarget = where;
    isLeftSide = enterFromLeft;
    // The move happens within this call, without waiting for the animation. The status stays
    // `teleporting` until Idle is called.
    TeleportRovadToPosition();
}

void RovadController::FastTeleport(engine::Transform* where, bool enterFromLeft, engine::Vector3 offSet) {
    if (engine::Animator* a = Graph()) a->SetTrigger("FastTp");
    if (!where) {
        warnings_.Warn("fast target", "RovadController on ", gameObject().name, ": a fast teleport to nowhere");
        return;
    }
    // One marker serves all fast teleports with an offset. It holds a fixed point, so he does not
    // follow `where` if that moves later.
    if (!fastTeleportMarker_) fastTeleportMarker_ = engine::GameObject::Create(gameObject().name + " Teleport Marker");
    engine::GameObject* marker = fastTeleportMarker_.get();
    marker->transform().SetPosition(where->position() + offSet);
    teleportTarget = &marker->transform();
    isLeftSide = enterFromLeft;
    TeleportRovadToPosition();
}

void RovadController::TeleportRovadToPosition() {
    if (engine::Transform* where = teleportTarget.get()) {
        const engine::Vector3 at = where->position();
        // Takes x and height from the goal and keeps his own depth; of `offset` only x counts. A
        // goal at (4, 1, 0) with an offset of (0.5, 2, 0) puts him at x 4.5 and y 1.
        transform().SetPosition({at.x + offset.x, at.y, transform().position().z});
    } else {
        warnings_.Warn("teleport target", "RovadController on ", gameObject().name, ": no teleport target");
    }
    // Lowers the bool but not the status, so OnFrame keeps him from walking until Idle.
    SetBool("Teleporting", false);
}

engine::Routine RovadController::TeleportRovad(engine::Ref<engine::Transform> where) {
    SetBool("Teleporting", true);
    co_await engine::WaitSeconds(1);
    // The goal may be destroyed during the second of waiting; the move is then skipped, but the
    // bool is still lowered and Idle still follows.
    if (engine::Transform* t = where.get()) {
        engine::Vector3 p = transform().position();
        p.x = t->position().x;
        transform().SetPosition(p);
    }
    SetBool("Teleporting", false);
    co_await engine::WaitSeconds(2);
    Idle();
}

// ---- Authored events ----

void RovadController::SetActivationTimer() { timer = activationDelay; }

void RovadController::CrouchIdle() {
    if (rovadStatus == Status::crouch) return;
    rovadStatus = Status::crouch;
    followTarget = false;
    SetBool("Crouch", true);
}

void RovadController::FatalHit() {
    if (engine::Animator* a = Graph()) a->SetTrigger("Chainsawman");
}

void RovadController::Stun() {
    // A second stun during the first is ignored, so it neither prolongs the stun nor starts
    // another routine.
    if (rovadStatus == Status::stun) return;
    // Play enters the state at once, and the bool marks the stun until StunRoutine lowers it.
    if (engine::Animator* a = Graph()) a->Play("Rovad_Stun");
    SetBool("Stun", true);
    rovadStatus = Status::stun;
    isOnEvent = true;
    StartRoutine(StunRoutine());
}

engine::Routine RovadController::StunRoutine() {
    co_await engine::WaitSeconds(stunCoolDown);
    SetBool("Stun", false);
    // Written directly because Idle does not lower "Stun". `isOnEvent` falls with it, and
    // following can resume on the next frame.
    rovadStatus = Status::idle;
    isOnEvent = false;
}

void RovadController::PlayUnDissolve() {
    if (engine::AudioSource* s = sfx.get()) s->Play();
}

// ---- Description ----

void RovadController::Describe(engine::TypeBuilder<RovadController>& t) {
    using R = RovadController;
    // The strings are the names these members are registered under, so renaming a C++ member
    // should leave its string unchanged.
    t.Base<engine::Component>();
    t.Field("rovadStatus", &R::rovadStatus);
    t.Field("target", &R::target);
    t.Field("reachedTarget", &R::reachedTarget);
    t.Field("targetKillDistance", &R::targetKillDistance);
    t.Field("followSpeed", &R::followSpeed);
    t.Field("followTarget", &R::followTarget);
    t.Field("useTargetY", &R::useTargetY);
    t.Field("sfx", &R::sfx);
    t.Field("walkSpeedMultiplier", &R::walkSpeedMultiplier);
    t.Field("isOnEvent", &R::isOnEvent);
    t.Field("isOnBossFightMode", &R::isOnBossFightMode);
    t.Field("useDelayActivation", &R::useDelayActivation);
    t.Field("activationDelay", &R::activationDelay);
    t.Field("timer", &R::timer);
    t.Field("bossFightGrabPostAction", &R::bossFightGrabPostAction);
    t.Field("bossFightFatalityPostAction", &R::bossFightFatalityPostAction);
    t.Field("stunCoolDown", &R::stunCoolDown);
    t.Field("teleportTarget", &R::teleportTarget);
    t.Field("offset", &R::offset);
    t.Field("isLeftSide", &R::isLeftSide);
    t.Field("anim", &R::anim);

    // Only methods without parameters are listed; the Teleport and FastTeleport overloads are
    // called from C++.
    t.Method("Idle", &R::Idle);
    t.Method("Walk", &R::Walk);
    t.Method("Kill", &R::Kill);
    t.Method("Grab", &R::Grab);
    t.Method("SetTeleportAnimation", &R::SetTeleportAnimation);
    t.Method("TeleportRovadToPosition", &R::TeleportRovadToPosition);
    t.Method("SetActivationTimer", &R::SetActivationTimer);
    t.Method("CrouchIdle", &R::CrouchIdle);
    t.Method("FatalHit", &R::FatalHit);
    t.Method("Stun", &R::Stun);
    t.Method("PlayUnDissolve", &R::PlayUnDissolve);
}

}  // namespace game
