/*
 * Runs the hero as a status machine built around `_PlayerStatus`. Control calls set status and
 * facing; each frame MovementStep turns them into a distance, tests it against blocks and level
 * ends, moves the transform, then updates energy and animator. `isOnEvent` hands him to a
 * cutscene: Move, Idle and the per-frame status bools then stand aside, while StopWalk, MovePure
 * and MovePlayerOnEvent still work. Crouch, injury and outfit factors change the speeds in place,
 * so a factor put on must be divided out exactly once.
 */
#include "game/player/PlayerController.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Body2D.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/task/Routine.h"
#include "engine/ui/Slider.h"
#include "game/core/GameData.h"
#include "game/player/GameOverController.h"
#include "game/player/IOutfitPassives.h"
#include "game/player/NoEnergyPanel.h"
#include "game/player/PlayerBoundaries.h"
#include "game/player/PlayerEnergy.h"
#include "game/player/PlayerMovementRamp.h"
#include "game/player/PlayerSoundsController.h"
#include "game/player/PlayerTapCheck.h"
#include "game/services/AudioData.h"

namespace game {
namespace {

bool ModalStateRaised() { return GameData::GetInstance()->isOnCanvas; }

}  // namespace

// ---- Hooks ----

void PlayerController::OnStart() {
    t1 = 0;
    t3 = 0;
    CurrentVelocity = 0;
    CurrentEnergyTime = EnergyTime;
    Acceleration = WalkSpeed / DelayForMaxVelocity;
    SetAnimBool("Crouch", IsCrouching);
    SetAnimBool("Injured", IsInjured);
    // Saved before the factors below, which stack: at walk speed 2 with both modes authored on, he
    // starts at 2 * 0.5 * 0.5 = 0.5. They are applied here because an authored mode never passes
    // through Crouch or Injured, yet GetUp and GetUpInjured will divide by them.
    WalkSpeedDefault = WalkSpeed;
    if (IsCrouching) WalkSpeed *= CrouchSpeedMultiplier;
    if (IsInjured) WalkSpeed *= InjuredSpeedMultiplier;
    scales = transform().localScale();
    scales.x = std::fabs(scales.x);
    PlayerBoundaries::UpdateBlocks(*this);
}

void PlayerController::OnFrame() {
    PlayerEnergy::PlaceBar(*this);
    // Comes before the status bools, so they show the status this step ended in, such as idle
    // after a stop at a level end.
    MovementStep(engine::Time::deltaTime());
    if (!isOnEvent) UpdateStatusBools();
    if (engine::Camera::Main()) PlayerTapCheck::Run(whatIsInteractable);
    if (!passivesSet) {
        SetPlayerDressPassives();
        passivesSet = true;
    }
}

// ---- The movement step ----

void PlayerController::MovementStep(float dt) {
    KeepMoving = false;
    const bool moving = _PlayerStatus == PlayerStatus::walk || _PlayerStatus == PlayerStatus::run;
    // The step is taken only in a moving status with no modal screen up. A false result means
    // StopWalk and Idle have already dealt with the bar and the animator, so the rest is skipped.
    // In other cases, a modal screen included, energy and animator are still updated.
    if (moving && !ModalStateRaised() && !WalkOrRunStep(dt)) return;
    PlayerEnergy::AfterMovement(*this, dt);
    UpdateMovementAnimator();
}

bool PlayerController::WalkOrRunStep(float dt) {
    const bool walking = _PlayerStatus == PlayerStatus::walk;
    // Needed for MovePlayerOnEvent, which calls in without testing the status.
    if (!walking && _PlayerStatus != PlayerStatus::run) return true;
    // Blocks are matched to the facing, so he can still walk away from one. StopWalk comes first
    // because it also works under the cutscene lock, where Idle returns at once; Idle then adds
    // the energy check.
    if ((blockRightMove && IsRightFace) || (blockLeftMove && !IsRightFace)) {
        StopWalk();
        Idle();
        return false;
    }
    if (walking) {
        PlayerMovementRamp::WalkStep(*this, dt);
        // Marks the run ramp as not started, so the next run begins a fresh one.
        t3 = 0;
        IsCrouchWalking = IsCrouching;
        IsInjuredWalking = IsInjured;
        if (PlayerBoundaries::Hit(*this, playerBoundaryThresholdX, DeltaX)) {
            Idle();
        } else {
            KeepMoving = true;
            MoveAlongFacing(DeltaX);
        }
    } else {
        PlayerMovementRamp::RunStep(*this, dt);
        if (PlayerBoundaries::Hit(*this, playerBoundaryThresholdX, DeltaX2)) {
            StopRun();
            Idle();
        } else {
            KeepMoving = true;
            MoveAlongFacing(DeltaX2);
        }
    }
    return true;
}

void PlayerController::MovePlayerOnEvent() {
    KeepMoving = false;
    WalkOrRunStep(engine::Time::deltaTime());
}

void PlayerController::MoveAlongFacing(float distance) {
    engine::Vector3 p = transform().position();
    p.x += IsRightFace ? distance : -distance;
    transform().SetPosition(p);
}

void PlayerController::UpdateMovementAnimator() {
    engine::Animator* a = anim.get();
    if (!a) return;
    // One parameter is written per frame, in this order of priority. "NoEnergy" is raised here and
    // lowered by Idle. "Speed" is a share of the run speed: moving at 2 with RunSpeed 4 gives 0.5,
    // so RunSpeed must not be 0.
    if (IsCrouching) a->SetBool("Crouch_Walk", IsCrouchWalking);
    else if (IsInjured) a->SetBool("Injured_Walk", IsInjuredWalking);
    else if (_PlayerStatus == PlayerStatus::noEnergy) a->SetBool("NoEnergy", true);
    else a->SetFloat("Speed", CurrentVelocity / RunSpeed);
}

void PlayerController::UpdateStatusBools() {
    engine::Animator* a = anim.get();
    if (!a) return;
    const bool walk = _PlayerStatus == PlayerStatus::walk;
    // "Walk" and "Walk_T" exclude each other. Statuses such as grab, aim and qte lower all four
    // bools.
    a->SetBool("Idle", _PlayerStatus == PlayerStatus::idle && IsDefaultIdle);
    a->SetBool("Walk", walk && !isThreatened);
    a->SetBool("Walk_T", walk && isThreatened);
    a->SetBool("Run", _PlayerStatus == PlayerStatus::run);
}

// ---- Movement ----

void PlayerController::Move(Direction direction) {
    if (isOnEvent || ModalStateRaised() || _PlayerStatus == PlayerStatus::noEnergy) return;
    if (direction == Direction::Right ? blockRightMove : blockLeftMove) {
        StopWalk();
        Idle();
    } else {
        MovePure(direction);
    }
}

// Overwrites whatever the status was, a run included, so a run has to be asked for after the walk.
void PlayerController::MovePure(Direction direction) {
    HorizontalMove = static_cast<int>(direction);
    TurnBody(direction == Direction::Right);
    _PlayerStatus = PlayerStatus::walk;
    isMoving = true;
}

void PlayerController::Run() {
    // A run starts only from a walk. movementRestriction is not consulted, so a caller that must
    // respect it tests it first.
    if (_PlayerStatus != PlayerStatus::walk || IsCrouching || IsInjured) return;
    _PlayerStatus = PlayerStatus::run;
    // At run speed 4 and a delay of 0.5 s this is 8 units per second squared, against 4 for a walk
    // at speed 2.
    Acceleration = RunSpeed / DelayForMaxVelocity;
}

void PlayerController::StopRun() {
    // An exhausted hero must not be put back to a walk here; Idle checks his energy before it lets
    // him go.
    if (_PlayerStatus == PlayerStatus::noEnergy) return;
    if (!isMoving) {
        Idle();
        return;
    }
    _PlayerStatus = PlayerStatus::walk;
    PlayerEnergy::HideBar(*this);
}

// Makes neither the lock test nor the energy test of Idle, so a hero with no energy is in status
// idle until Idle is called.
void PlayerController::StopWalk() {
    PlayerEnergy::HideBar(*this);
    CurrentVelocity = t1 = t2 = DeltaX = 0;
    _PlayerStatus = PlayerStatus::idle;
    IsCrouchWalking = IsInjuredWalking = isMoving = false;
    Acceleration = WalkSpeed / DelayForMaxVelocity;
    // The walk bools are lowered here because a stop at a block skips UpdateMovementAnimator, and
    // a cutscene skips UpdateStatusBools.
    if (IsInjured) {
        SetAnimBool("Injured_Walk", false);
    } else if (IsCrouching) {
        SetAnimBool("Crouch_Walk", false);
    } else {
        SetAnimBool("Walk", false);
        SetAnimBool("Idle", true);
    }
}

void PlayerController::Idle() {
    if (isOnEvent) return;
    // Standing still with no energy becomes exhaustion instead, and the resets below are not
    // reached. Any amount above 0 is enough to pass here; MinEnergy is not looked at.
    if (CurrentEnergyTime <= 0) {
        isMoving = false;
        NoEnergyNow();
        return;
    }
    // From here on he has energy, so the signs of exhaustion are taken back: the bool, the panel
    // and, at the end, the tired loop.
    SetAnimBool("NoEnergy", false);
    if (engine::GameObject* panel = NoEnegryPanel.get()) panel->SetActive(false);
    CurrentVelocity = t1 = t2 = DeltaX = 0;
    _PlayerStatus = PlayerStatus::idle;
    IsCrouchWalking = IsInjuredWalking = isMoving = false;
    Acceleration = WalkSpeed / DelayForMaxVelocity;
    PlayerEnergy::HideBar(*this);
    if (PlayerSoundsController* sounds = SoundsComponent()) sounds->SetEnabled(true);
    if (auto* source = gameObject().GetComponent<engine::AudioSource>()) {
        source->loop = false;
        source->Stop();
    }
    FinishPlayNoEnergySFX();
}

void PlayerController::FullStop() {
    StopRun();
    Idle();
}

void PlayerController::PlayerStopFull() {
    SetAnimBool("Run", false);
    SetAnimBool("Walk", false);
    SetAnimBool("Idle", true);
}

void PlayerController::PlayStopFullCrouch() { SetAnimBool("Crouch_Walk", false); }

// ---- Facing and placing ----

void PlayerController::TurnBody(bool right) {
    IsRightFace = right;
    // Taking the absolute value first makes repeated turns agree: turning left makes 0.15 into
    // -0.15, and a second turn left keeps it there.
    scales.x = right ? std::fabs(scales.x) : -std::fabs(scales.x);
    ApplyBodyScale();
}

void PlayerController::ApplyBodyScale() {
    if (engine::GameObject* body = Playerbody.get()) body->transform().SetLocalScale(scales);
}

void PlayerController::FlipPlayerFace() {
    scales.x = -scales.x;
    ApplyBodyScale();
    IsRightFace = scales.x > 0;
}

void PlayerController::FaceLeft() {
    if (IsRightFace) FlipPlayerFace();
}

void PlayerController::FaceRight() {
    if (!IsRightFace) FlipPlayerFace();
}

void PlayerController::FaceTarget(engine::Transform* target) {
    if (!target) return;
    if (target->position().x > transform().position().x) FaceRight();
    else FaceLeft();
}

void PlayerController::SetPosition(engine::Transform* pos, bool facingRight) {
    if (pos) transform().SetPosition(pos->position());
    TurnBody(facingRight);
}

void PlayerController::SetPlayerBoundaries(engine::Transform* left, engine::Transform* right) {
    // Room is made for two entries, and further ones are kept. The right end goes to index 0
    // because UpdateBlocks takes even entries as right ends. A new end with the name of an old one
    // keeps the old block where it stands.
    if (PlayarBoundaries.size() < 2) PlayarBoundaries.resize(2);
    PlayarBoundaries[0] = right;
    PlayarBoundaries[1] = left;
    PlayerBoundaries::UpdateBlocks(*this);
}

// ---- Modes ----

void PlayerController::UseLantern() {
    if (isOnEvent) return;
    StartRoutine(LanternRoutine());
}

engine::Routine PlayerController::LanternRoutine() {
    if (_PlayerStatus != PlayerStatus::idle) co_return;
    _PlayerStatus = PlayerStatus::qte;
    isOnEvent = true;
    // The animator bool holds the lantern's state, and the new state is its opposite: lighting it
    // forbids running, putting it out lifts the restriction.
    const bool wasLit = AnimBool("Lantern");
    movementRestriction = wasLit ? PlayerMovementRestrictions::noRestrictions : PlayerMovementRestrictions::noRun;
    SetAnimBool("Lantern", !wasLit);
    if (engine::GameObject* light = lantern.get()) light->SetActive(!wasLit);
    co_await engine::WaitSeconds(0.2f);
    // Written directly because Idle returns at once while the lock is on.
    _PlayerStatus = PlayerStatus::idle;
    isOnEvent = false;
}

void PlayerController::Crouch() {
    // Each mode refuses to start during the other, so these two calls never put both factors on
    // WalkSpeed.
    if (_PlayerStatus != PlayerStatus::idle || IsCrouching || IsInjured) return;
    IsCrouching = true;
    SetAnimBool("Crouch", true);
    WalkSpeed *= CrouchSpeedMultiplier;
}

void PlayerController::GetUp() {
    if (!IsCrouching) return;
    Idle();
    IsCrouching = IsCrouchWalking = false;
    // Undoes the factor that Crouch or OnStart applied: 2 became 1 and is 2 again.
    // CrouchSpeedMultiplier must therefore not be 0 or change while he is crouched; the injured
    // factor follows the same rule.
    WalkSpeed /= CrouchSpeedMultiplier;
    SetAnimBool("Crouch", false);
}

void PlayerController::Injured() {
    if (_PlayerStatus != PlayerStatus::idle || IsInjured || IsCrouching) return;
    IsInjured = true;
    SetAnimBool("Injured", true);
    WalkSpeed *= InjuredSpeedMultiplier;
    movementRestriction = PlayerMovementRestrictions::noRun;
}

void PlayerController::GetUpInjured() {
    if (!IsInjured) return;
    Idle();
    IsInjured = IsInjuredWalking = false;
    WalkSpeed /= InjuredSpeedMultiplier;
    SetAnimBool("Injured", false);
}

void PlayerController::StartQTE() {
    // The lock alone would not stop a walk under way, since MovementStep looks at the status; qte
    // is neither walk nor run, so he stands.
    _PlayerStatus = PlayerStatus::qte;
    isOnEvent = true;
}

void PlayerController::StopQTE() {
    _PlayerStatus = PlayerStatus::idle;
    isOnEvent = false;
}

// ---- Energy ----

engine::GameObject* PlayerController::FindNoEnergyPanel() {
    if (engine::GameObject* held = NoEnegryPanel.get()) return held;
    NoEnegryPanel = NoEnergyPanel::Find();
    if (!NoEnegryPanel) engine::Log::Warning(gameObject().name, ": no no-energy panel under the shared HUD (child 2/0)");
    return NoEnegryPanel.get();
}

void PlayerController::NoEnergyNow() {
    if (engine::GameObject* panel = FindNoEnergyPanel()) panel->SetActive(true);
    _PlayerStatus = PlayerStatus::noEnergy;
    PlayNoEnergySFX();
}

void PlayerController::PlayNoEnergySFX() {
    if (PlayerSoundsController* sounds = SoundsComponent()) sounds->StopPlayerSounds();
    if (auto* own = gameObject().GetComponent<engine::AudioSource>()) own->Stop();
    // Three places are tried in turn: the object held, one already in the scene under this name,
    // then a new one. This keeps repeated calls from adding a second loop.
    if (!audioTemp) audioTemp = engine::GameObject::Find(kTiredSoundName);
    if (!audioTemp) audioTemp = engine::GameObject::Create(kTiredSoundName);
    engine::GameObject& tired = *audioTemp;
    auto* source = tired.GetComponent<engine::AudioSource>();
    if (!source) {
        // Made while inactive so that it starts only once it holds its clip.
        tired.SetActive(false);
        source = tired.AddComponent<engine::AudioSource>();
        source->loop = true;
        source->playOnEnable = true;
        AudioData* clips = AudioData::Catalogue();
        source->clip = clips ? clips->ZedidTired.get() : nullptr;
        if (!source->clip) engine::Log::Warning("no tired sound (GameData.audioClips.ZedidTired)");
        tired.SetActive(true);
    }
    // A loop already playing is not started again, so repeated calls do not cut it short.
    if (source->clip && !source->isPlaying()) source->Play();
}

void PlayerController::FinishPlayNoEnergySFX() {
    // The loop object may exist without being held here, so it is also looked up by name. The
    // reference is cleared below so that the next exhaustion finds or makes another.
    if (!audioTemp) audioTemp = engine::GameObject::Find(kTiredSoundName);
    if (engine::GameObject* tired = audioTemp.get()) engine::Destroy(tired);
    audioTemp = nullptr;
}

// ---- Combat hooks ----

void PlayerController::BeginGrab() {
    if (_PlayerStatus == PlayerStatus::noEnergy) {
        // Energy is filled up because Idle would otherwise find none left and make him exhausted
        // again after the grab.
        CurrentEnergyTime = EnergyTime;
        if (engine::GameObject* panel = NoEnegryPanel.get()) panel->SetActive(false);
        PlayerEnergy::HideBar(*this);
    }
    _PlayerStatus = PlayerStatus::grab;
    PlayerStopFull();
    SetAnimBool("Boss Fight", true);
}

void PlayerController::Grab() {
    BeginGrab();
    SetAnimBool("Grab", true);
    // Drops a shot still waiting in the animator, so that it is not taken up during the grab.
    if (engine::Animator* a = anim.get()) a->ResetTrigger("Shoot");
    if (PlayerSoundsController* sounds = SoundsComponent()) sounds->PlayGrab();
}

void PlayerController::Grab2(engine::Vector3) {
    BeginGrab();
    if (auto* body = gameObject().GetComponent<engine::Body2D>()) body->isKinematic = true;
    SetAnimBool("Grab2", true);
}

void PlayerController::Aim() {
    _PlayerStatus = PlayerStatus::aim;
    PlayerStopFull();
    // PlayerStopFull has just raised this bool, so it comes down again before "Aim" goes up.
    SetAnimBool("Idle", false);
    SetAnimBool("Aim", true);
}

// ---- Death ----

void PlayerController::DeathByAnimation(const std::string& clipName) {
    StopRun();
    Idle();
    PlayerStopFull();
    if (engine::Animator* a = anim.get()) a->Play(clipName);
}

void PlayerController::KillZedidRetry() {
    // The record is handed over before the panel opens, so the screen already holds it by then.
    // With no screen found, the step flags are not cleared either, but the panel is still shown if
    // it exists.
    if (GameOverController* screen = engine::FindFirst<GameOverController>()) {
        screen->respawnPoint = deathRetry.respawnPoint;
        screen->faceRight = deathRetry.facingRight;
        for (int step : deathRetry.stepsToFalse) SetKillZedidStepIndexFalse(step);
    }
    engine::GameObject* holder = engine::GameObject::Find("GameOverPanelHolder");
    engine::Transform* panel = holder ? holder->transform().GetChild(0) : nullptr;
    if (panel) panel->gameObject().SetActive(true);
    else engine::Log::Warning("no game-over panel (child 0 of \"GameOverPanelHolder\")");
}

void PlayerController::SetKillZedidStepIndexFalse(int stepIndex) {
    GameData::GetInstance()->SetStepIndexToFalse(stepIndex);
}

// ---- Outfit effects ----

void PlayerController::SetPlayerDressPassives() {
    auto* outfit = gameObject().GetComponent<IOutfitPassives>();
    if (!outfit) return;
    const int index = outfit->GetCurrentLoadoutIndex();
    DressPassive* passive = outfit->PassiveOf(index);
    if (!passive) {
        // The neutral passive stands in, so the numbers carry exactly one
        // outfit's factors at every later change.
        engine::Log::Warning(gameObject().name, ": outfit ", index, " has no passive effect");
        passive = &neutralPassive_;
    }
    // Remembered so that the same factors can be divided out later. The scaling works on the
    // current numbers, so a change of outfit needs SetPlayerDressPassivesToDefault first.
    currentPassive = passive;
    ScaleByPassive(*passive, true);
}

void PlayerController::SetPlayerDressPassivesToDefault() {
    // Nothing happens before a passive has been applied. currentPassive is kept afterwards, so
    // call this once for each SetPlayerDressPassives.
    if (const DressPassive* passive = currentPassive.get()) ScaleByPassive(*passive, false);
}

void PlayerController::ScaleByPassive(const DressPassive& passive, bool apply) {
    auto factor = [&](float f, const char* what) {
        // Taking a passive off multiplies by the inverse: a factor of 1.25 turns 2 into 2.5, and 1
        // / 1.25 = 0.8 brings it back to 2. A refused factor gives 1 in both directions, so the
        // two still cancel.
        if (f > 0) return apply ? f : 1 / f;
        // A factor of 0 or less would zero the number or divide by zero.
        engine::Log::Warning(gameObject().name, ": outfit factor ", what, " is ", f, "; counted as 1");
        return 1.0f;
    };
    WalkSpeed *= factor(passive.walkSpeedMultiplier, "walkSpeedMultiplier");
    RunSpeed *= factor(passive.runSpeedMultiplier, "runSpeedMultiplier");
    EnergyTime *= factor(passive.maxEnergyMultiplier, "maxEnergyMultiplier");
    const float regain = factor(passive.energyRecoverySpeedMultiplier, "energyRecoverySpeedMultiplier");
    EnergyBackSpeedInIdle *= regain;
    EnergyBackSpeedInNoEnergy *= regain;
}

// ---- Small helpers ----

PlayerSoundsController* PlayerController::SoundsComponent() const {
    return gameObject().GetComponent<PlayerSoundsController>();
}

bool PlayerController::AnimBool(const char* name) {
    engine::Animator* a = anim.get();
    return a && a->GetBool(name);
}

void PlayerController::SetAnimBool(const char* name, bool value) {
    if (engine::Animator* a = anim.get()) a->SetBool(name, value);
}

// ---- Description ----

void PlayerController::Describe(engine::TypeBuilder<PlayerController>& t) {
    t.Base<engine::Component>();
    using P = PlayerController;
    // The strings are the registered names and keep their authored spelling, such as
    // "PlayarBoundaries", so renaming a member must leave them alone.
    t.Field("WalkSpeed", &P::WalkSpeed);
    t.Field("RunSpeed", &P::RunSpeed);
    t.Field("KeepMoving", &P::KeepMoving);
    t.Field("CrouchSpeedMultiplier", &P::CrouchSpeedMultiplier);
    t.Field("IsDefaultIdle", &P::IsDefaultIdle);
    t.Field("IsCrouching", &P::IsCrouching);
    t.Field("IsCrouchWalking", &P::IsCrouchWalking);
    t.Field("IsInjured", &P::IsInjured);
    t.Field("InjuredSpeedMultiplier", &P::InjuredSpeedMultiplier);
    t.Field("IsInjuredWalking", &P::IsInjuredWalking);
    t.Field("isThreatened", &P::isThreatened);
    t.Field("EnergyBackSpeedInIdle", &P::EnergyBackSpeedInIdle);
    t.Field("EnergyBackSpeedInNoEnergy", &P::EnergyBackSpeedInNoEnergy);
    t.Field("EnergyTime", &P::EnergyTime);
    t.Field("CurrentEnergyTime", &P::CurrentEnergyTime);
    t.Field("HorizontalMove", &P::HorizontalMove);
    t.Field("IsRightFace", &P::IsRightFace);
    t.Field("_PlayerStatus", &P::_PlayerStatus);
    t.Field("movementRestriction", &P::movementRestriction);
    t.Field("blockRightMove", &P::blockRightMove);
    t.Field("blockLeftMove", &P::blockLeftMove);
    t.Field("MinEnergy", &P::MinEnergy);
    t.Field("whatIsInteractable", &P::whatIsInteractable);
    t.Field("Playerbody", &P::Playerbody);
    t.Field("NoEnegryPanel", &P::NoEnegryPanel);
    t.Field("isMoving", &P::isMoving);
    t.Field("DelayForMaxVelocity", &P::DelayForMaxVelocity);
    t.Field("Acceleration", &P::Acceleration);
    t.Field("DeltaX", &P::DeltaX);
    t.Field("DeltaX2", &P::DeltaX2);
    t.Field("t1", &P::t1);
    t.Field("t2", &P::t2);
    t.Field("t3", &P::t3);
    t.Field("CurrentVelocity", &P::CurrentVelocity);
    t.Field("scales", &P::scales);
    t.Field("anim", &P::anim);
    t.Field("PlayarBoundaries", &P::PlayarBoundaries);
    t.Field("playerBoundaryThresholdX", &P::playerBoundaryThresholdX);
    t.Field("isOnEvent", &P::isOnEvent);
    t.Field("WalkSpeedDefault", &P::WalkSpeedDefault);
    t.Field("zedidEnergySliderUI", &P::zedidEnergySliderUI);
    t.Field("zedidEnergySliderRef", &P::zedidEnergySliderRef);
    t.Field("deathRetry", &P::deathRetry);
    t.Field("currentPassive", &P::currentPassive);
    t.Field("lantern", &P::lantern);
    t.Field("movementBlockForBoundaries", &P::movementBlockForBoundaries);
    t.Field("audioTemp", &P::audioTemp);
    t.Field("passivesSet", &P::passivesSet);
    t.Field("movementBlocksHolder", &P::movementBlocksHolder);

    // RightMove and LeftMove are registered in place of Move, which takes an enum. SetPosition,
    // SetPlayerBoundaries and Grab2 have no entry here, so they cannot be looked up by name.
    t.Method("RightMove", &P::RightMove);
    t.Method("LeftMove", &P::LeftMove);
    t.Method("RightMovePure", &P::RightMovePure);
    t.Method("LeftMovePure", &P::LeftMovePure);
    t.Method("Run", &P::Run);
    t.Method("StopRun", &P::StopRun);
    t.Method("StopWalk", &P::StopWalk);
    t.Method("Idle", &P::Idle);
    t.Method("FullStop", &P::FullStop);
    t.Method("PlayerStopFull", &P::PlayerStopFull);
    t.Method("PlayStopFullCrouch", &P::PlayStopFullCrouch);
    t.Method("MovePlayerOnEvent", &P::MovePlayerOnEvent);
    t.Method("FlipPlayerFace", &P::FlipPlayerFace);
    t.Method("FaceLeft", &P::FaceLeft);
    t.Method("FaceRight", &P::FaceRight);
    t.Method("FaceTarget", &P::FaceTarget);
    t.Method("UseLantern", &P::UseLantern);
    t.Method("Crouch", &P::Crouch);
    t.Method("GetUp", &P::GetUp);
    t.Method("Injured", &P::Injured);
    t.Method("GetUpInjured", &P::GetUpInjured);
    t.Method("SetIsThreatened", &P::SetIsThreatened);
    t.Method("StartQTE", &P::StartQTE);
    t.Method("StopQTE", &P::StopQTE);
    t.Method("NoEnergyNow", &P::NoEnergyNow);
    t.Method("PlayNoEnergySFX", &P::PlayNoEnergySFX);
    t.Method("FinishPlayNoEnergySFX", &P::FinishPlayNoEnergySFX);
    t.Method("Grab", &P::Grab);
    t.Method("Aim", &P::Aim);
    t.Method("DeathByAnimation", &P::DeathByAnimation);
    t.Method("KillZedidRetry", &P::KillZedidRetry);
    t.Method("SetKillZedidStepIndexFalse", &P::SetKillZedidStepIndexFalse);
    t.Method("SetPlayerDressPassives", &P::SetPlayerDressPassives);
    t.Method("SetPlayerDressPassivesToDefault", &P::SetPlayerDressPassivesToDefault);
}

}  // namespace game
