/*
 * Moves, stops and poses the played companion, and keeps her energy and idle timer going. OnFrame
 * runs the idle timer, the energy update and the tap check, while a step of movement happens only
 * when Move is called. Move takes its speed from the status, and the stopping methods mostly work
 * through animator bools. Facing is held twice, in the face field and in the sign of the x scale,
 * so code that turns her must keep the two in step.
 */
#include "game/player/PlayAsNPCController.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/task/Routine.h"
#include "engine/ui/Slider.h"
#include "game/core/GameData.h"
#include "game/player/NoEnergyPanel.h"
#include "game/player/PlayAsNPCBoundaries.h"
#include "game/player/PlayAsNPCEnergy.h"
#include "game/player/PlayerTapCheck.h"

namespace game {

// ---- Hooks ----

void PlayAsNPCController::OnCreated() {
    currentEnergy = totalEnergy;
    // Must come before the crouch bool below, because SetAnimBool does nothing while there is no
    // animator.
    anim = gameObject().GetComponent<engine::Animator>();
    if (isOnCrouch) SetAnimBool("Crouch", true);
}

void PlayAsNPCController::OnFrame() {
    const float dt = engine::Time::deltaTime();
    // Time spent in another status or crouching is not counted, but it does not clear the timer
    // either; only firing or ResetTimer does.
    if (status == NPCStatus::idle && !isOnCrouch) RandomIdleCheck(dt);
    PlayAsNPCEnergy::Frame(*this, dt);
    if (engine::Camera::Main()) PlayerTapCheck::Run(whatIsInteractable);
}

void PlayAsNPCController::RandomIdleCheck(float dt) {
    // An open canvas pauses the timer and keeps the seconds gathered so far.
    if (GameData::GetInstance()->isOnCanvas || !hasRandomIdleAnimations || !canCheckForRandomIdleAnimations) return;
    idleTimer += dt;
    if (idleTimer < randomIdleTime) return;
    // Cleared even when she has no animator, so the timer fires once and then waits until the flag
    // is set again.
    canCheckForRandomIdleAnimations = false;
    idleTimer = 0;
    if (engine::Animator* a = anim.get()) {
        // One of the four random idle animations, 0 to 3.
        a->SetInteger("Random_Idle_Index", engine::Random::RangeI(0, 4));
        // The index goes in before the trigger, so it is already in place when the trigger is
        // acted on.
        a->SetTrigger("Random_Idle");
    }
}

// ---- Stopping ----

void PlayAsNPCController::FullStop() {
    if (AnimBool("Run")) StopRun();
    else Idle();
}

void PlayAsNPCController::Idle() {
    // Written here at once, without waiting for the animator, so a StopRun that follows in the
    // same frame sees idle.
    status = NPCStatus::idle;
    SetAnimBool("Walk", false);
    SetAnimBool("Run", false);
    SetAnimBool("Idle", true);
}

void PlayAsNPCController::StopRun() {
    // The status check lets the two button releases finish in either order. After Idle, "Walk"
    // stays down; before Idle, "Walk" goes up and Idle takes it down again. Both ways she ends up
    // standing.
    if (status != NPCStatus::idle) SetAnimBool("Walk", true);
    SetAnimBool("Run", false);
}

void PlayAsNPCController::StopMove(bool running) {
    if (running) StopRun();
    else Idle();
}

// ---- Moving ----

void PlayAsNPCController::Move(MoveDirection direction) {
    if (status == NPCStatus::noEnergy) return;
    if (PlayAsNPCBoundaries::Usable(*this)) {
        PlayAsNPCBoundaries::Keep(*this);
        const bool left = direction == MoveDirection::left;
        // Only a request out of the level is refused. With the right marker at x 10 and a
        // threshold of 0.5, at 9.6 a move right idles her, while a move left goes on to the step
        // below.
        if (PlayAsNPCBoundaries::Reached(*this) && (left ? reachedLeft : reachedRight)) {
            Idle();
            return;
        }
    }
    // The enums are compared by number, so Face and MoveDirection must give left and right the
    // same values. The old face is needed here, which is why it is updated only further down.
    if (static_cast<int>(direction) != static_cast<int>(face)) NegateScaleX();
    moveDirection = direction;
    // Only the bools are raised; the status is still idle, so this first step uses the walking
    // speed.
    if (status == NPCStatus::idle) {
        SetAnimBool("Idle", false);
        SetAnimBool("Walk", true);
    }
    face = direction == MoveDirection::left ? Face::left : Face::right;
    const float dt = engine::Time::deltaTime();
    const float speed = status == NPCStatus::run ? runSpeed : walkSpeed;
    // Read only now, because Keep may have moved her since the call began.
    engine::Vector3 p = transform().position();
    p.x += (direction == MoveDirection::left ? -1.0f : 1.0f) * speed * dt;
    transform().SetPosition(p);
    if (status == NPCStatus::run) currentEnergy -= energyDecay * dt;
    // Tested after a walking step too. The last running step may take the energy below 0: 0.1
    // left, less 10 per second over 0.02 s, gives -0.1. NoEnergy then sets the status that makes
    // the next Move return at its first line.
    if (currentEnergy <= 0) NoEnergy();
}

void PlayAsNPCController::Run() {
    // Without an animator AnimBool gives false, so she cannot start to run.
    if (isOnCrouch || !AnimBool("Walk")) return;
    SetAnimBool("Run", true);
    Move(moveDirection);
}

void PlayAsNPCController::GoIdle() {
    // A routine cannot start on an inactive object, and its mark would stay.
    if (movementLockRun || !gameObject().activeInHierarchy()) return;
    // The mark also keeps a repeated release from starting a second routine. It goes up before
    // StartRoutine: if the routine finished within that call, a mark set afterwards would never be
    // cleared.
    movementLockRun = true;
    StartRoutine(StopWalkWhenFree());
}

void PlayAsNPCController::GoIdleFromRun() {
    if (movementLockIdle || !gameObject().activeInHierarchy()) return;
    movementLockIdle = true;
    StartRoutine(StopRunWhenFree());
}

// Each release waits only for the other one, which acts in its own first
// step unless it waits for this one; as a release marks itself before it
// waits, the second of two releases always finds the first done, so
// neither waits past the frame in which the first acts.
engine::Routine PlayAsNPCController::StopWalkWhenFree() {
    while (movementLockIdle) co_await engine::NextFrame();
    Idle();
    movementLockRun = false;
}

engine::Routine PlayAsNPCController::StopRunWhenFree() {
    while (movementLockRun) co_await engine::NextFrame();
    StopRun();
    movementLockIdle = false;
}

// ---- Facing and placing ----

void PlayAsNPCController::NegateScaleX() {
    engine::Vector3 s = transform().localScale();
    s.x = -s.x;
    transform().SetLocalScale(s);
}

void PlayAsNPCController::FlipPlayerFace() {
    // A positive x scale means she faces right, so the new face is read from the old scale before
    // it is negated: 1 gives left and becomes -1.
    face = transform().localScale().x >= 0 ? Face::left : Face::right;
    NegateScaleX();
}

void PlayAsNPCController::SetPosition(engine::Transform* pos, bool facingRight) {
    // With no `pos` she stays where she is and is only turned.
    if (pos) transform().SetPosition(pos->position());
    face = facingRight ? Face::right : Face::left;
    const float x = transform().localScale().x;
    // Negates only when the sign disagrees with the wanted face, so repeating the call does not
    // turn her back.
    if ((face == Face::right && x < 0) || (face == Face::left && x > 0)) NegateScaleX();
}

void PlayAsNPCController::SetPlayerBoundaries(engine::Transform* left, engine::Transform* right) {
    // Grows the list but never shortens it, so a second pair at [2] and [3] stays as it was.
    if (boundaries.size() < 2) boundaries.resize(2);
    boundaries[0] = right;
    boundaries[1] = left;
}

// ---- Modes ----

void PlayAsNPCController::Crouch() {
    isOnCrouch = true;
    SetAnimBool("Crouch", true);
}

void PlayAsNPCController::GetUpCrouch() {
    isOnCrouch = false;
    SetAnimBool("Crouch", false);
}

void PlayAsNPCController::Grab() {
    status = NPCStatus::grab;
    FullStop();
    SetAnimBool("Boss Fight", true);
    SetAnimBool("Grab", true);
}

void PlayAsNPCController::Aim() {
    status = NPCStatus::aim;
    FullStop();
    // FullStop goes through Idle when she was not running, which puts "Idle" up, so it has to come
    // down again before "Aim".
    SetAnimBool("Idle", false);
    SetAnimBool("Aim", true);
}

// ---- Energy ----

void PlayAsNPCController::NoEnergy() {
    status = NPCStatus::noEnergy;
    SetAnimBool("NoEnergy", true);
    // The panel is kept once found; while none is found, each call searches again.
    if (!noEnergyPanel_) noEnergyPanel_ = NoEnergyPanel::Find();
    if (engine::GameObject* panel = noEnergyPanel_.get()) panel->SetActive(true);
    else engine::Log::Warning(gameObject().name, ": no no-energy panel under the shared HUD (child 2/0)");
}

void PlayAsNPCController::RegainedEnergy() {
    SetAnimBool("NoEnergy", false);
    currentEnergy = totalEnergy;
    if (!noEnergyPanel_) noEnergyPanel_ = NoEnergyPanel::Find();
    if (engine::GameObject* panel = noEnergyPanel_.get()) panel->SetActive(false);
}

// ---- Small helpers ----

void PlayAsNPCController::SetAnimBool(const char* name, bool value) {
    if (engine::Animator* a = anim.get()) a->SetBool(name, value);
}

bool PlayAsNPCController::AnimBool(const char* name) const {
    engine::Animator* a = anim.get();
    return a && a->GetBool(name);
}

// ---- Description ----

void PlayAsNPCController::Describe(engine::TypeBuilder<PlayAsNPCController>& t) {
    // The strings are the registered names and are separate from the C++ identifiers, so renaming
    // a member does not change them. The private panel link and warning flag are not registered.
    t.Base<engine::Component>();
    using P = PlayAsNPCController;
    t.Field("character", &P::character);
    t.Field("walkSpeed", &P::walkSpeed);
    t.Field("runSpeed", &P::runSpeed);
    t.Field("totalEnergy", &P::totalEnergy);
    t.Field("currentEnergy", &P::currentEnergy);
    t.Field("energyDecay", &P::energyDecay);
    t.Field("energyGain", &P::energyGain);
    t.Field("energyGainOnIdle", &P::energyGainOnIdle);
    t.Field("status", &P::status);
    t.Field("face", &P::face);
    t.Field("moveDirection", &P::moveDirection);
    t.Field("boundaries", &P::boundaries);
    t.Field("boundaryThreshold", &P::boundaryThreshold);
    t.Field("reachedLeft", &P::reachedLeft);
    t.Field("reachedRight", &P::reachedRight);
    t.Field("whatIsInteractable", &P::whatIsInteractable);
    t.Field("isOnCrouch", &P::isOnCrouch);
    t.Field("energySliderUI", &P::energySliderUI);
    t.Field("noEnergySliderRef", &P::noEnergySliderRef);
    t.Field("randomIdleTime", &P::randomIdleTime);
    t.Field("hasRandomIdleAnimations", &P::hasRandomIdleAnimations);
    t.Field("canCheckForRandomIdleAnimations", &P::canCheckForRandomIdleAnimations);
    t.Field("idleTimer", &P::idleTimer);
    t.Field("anim", &P::anim);
    t.Field("movementLockIdle", &P::movementLockIdle);
    t.Field("movementLockRun", &P::movementLockRun);

    t.Method("FullStop", &P::FullStop);
    t.Method("Idle", &P::Idle);
    t.Method("StopRun", &P::StopRun);
    t.Method("StopMove", &P::StopMove);
    t.Method("Run", &P::Run);
    t.Method("GoIdle", &P::GoIdle);
    t.Method("GoIdleFromRun", &P::GoIdleFromRun);
    t.Method("FlipPlayerFace", &P::FlipPlayerFace);
    t.Method("Crouch", &P::Crouch);
    t.Method("GetUpCrouch", &P::GetUpCrouch);
    t.Method("Grab", &P::Grab);
    t.Method("Aim", &P::Aim);
    t.Method("NoEnergy", &P::NoEnergy);
    t.Method("RegainedEnergy", &P::RegainedEnergy);
    t.Method("ResetTimer", &P::ResetTimer);
}

}  // namespace game
