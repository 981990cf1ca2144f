#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "game/player/DressPassive.h"
#include "game/player/PlayerMovementRestrictions.h"
#include "game/player/PlayerStatus.h"
#include "game/player/ZedidDeathRetry.h"

namespace engine {
class Animator;
class GameObject;
class Slider;
class Transform;
class Routine;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

// The hero in every scene played as him: his status machine, the walk and
// run with a constant-acceleration ramp, the running energy, the level ends
// and the movement-block zones built at them, his facing, the crouched,
// injured and lantern modes, the cutscene lock and the tap on the world.
// The controls drive him; story scripts, enemies, riddles and props stop,
// turn, place, restrict, grab and aim him through the operations below and
// write some fields directly, so the fields keep their authored names.
// The ramp, energy, level ends and tap each live in a helper of their own
// (PlayerMovementRamp, PlayerEnergy, PlayerBoundaries, PlayerTapCheck).
class PlayerSoundsController;

class PlayerController : public engine::Component {
public:
    // Name of the object that holds the generated movement blocks.
    static constexpr const char* kBlockHolderName = "Generated - Movement Block Parent";
    // Name of the object that plays the tired loop.
    static constexpr const char* kTiredSoundName = "Zedid Tired Sound Object";

    // ---- Authored tuning and state, in the authored order ----

    // Walk speed, world units per second; scaled at start by the crouch and
    // injured factors and on the first frame by the outfit's walk factor.
    float WalkSpeed = 2;
    // Run speed, world units per second; scaled on the first frame by the outfit.
    float RunSpeed = 4;
    // The hero moved during this frame's movement step.
    bool KeepMoving = false;
    // Factor on WalkSpeed while crouched.
    float CrouchSpeedMultiplier = 0.5f;
    // Allows the animator bool "Idle" to be raised while idle.
    bool IsDefaultIdle = true;
    // Crouched mode (authored start value).
    bool IsCrouching = false;
    // Walking while crouched (animator bool "Crouch_Walk").
    bool IsCrouchWalking = false;
    // Injured mode (authored start value; story scripts set and clear it).
    bool IsInjured = false;
    // Factor on WalkSpeed while injured.
    float InjuredSpeedMultiplier = 0.5f;
    // Walking while injured (animator bool "Injured_Walk").
    bool IsInjuredWalking = false;
    // Walking uses the animator bool "Walk_T" instead of "Walk".
    bool isThreatened = false;
    // Energy regained per second while idle, seconds of running per second.
    float EnergyBackSpeedInIdle = 1;
    // Energy regained per second while exhausted.
    float EnergyBackSpeedInNoEnergy = 1;
    // Maximum running energy, in seconds of running.
    float EnergyTime = 3;
    // Remaining running energy, in seconds of running.
    float CurrentEnergyTime = 0;
    // Last walk direction asked for: 1 right, -1 left, 0 before any.
    int HorizontalMove = 0;
    // The hero faces right (authored start value; must match the body's x scale sign).
    bool IsRightFace = true;
    // What the hero is doing.
    PlayerStatus _PlayerStatus = PlayerStatus::idle;
    // Whether running is offered.
    PlayerMovementRestrictions movementRestriction = PlayerMovementRestrictions::noRestrictions;
    // Walking right, or left, is blocked (set and cleared by movement-block zones).
    bool blockRightMove = false;
    bool blockLeftMove = false;
    // Energy, seconds of running, at which the tap-to-recover panel lets the hero go.
    float MinEnergy = 1;
    // Layers the tap on the world tests.
    engine::LayerMask whatIsInteractable = engine::LayerMask::Everything();
    // The body object whose x scale shows the facing.
    engine::Ref<engine::GameObject> Playerbody;
    // The no-energy panel; found on first need under the shared HUD.
    engine::Ref<engine::GameObject> NoEnegryPanel;
    // A walk was asked for and not yet stopped.
    bool isMoving = false;
    // Seconds the ramp takes from standstill to WalkSpeed; above 0.
    float DelayForMaxVelocity = 0.5f;
    // Ramp acceleration, world units per second squared.
    float Acceleration = 0;
    // Distance of this frame's walk step, run step, world units.
    float DeltaX = 0;
    float DeltaX2 = 0;
    // Ramp clocks, seconds: t2 the ramp time reached; t1 walk ramp started
    // (0 = not started); t3 run ramp started (0 = not started).
    float t1 = 0;
    float t2 = 0;
    float t3 = 0;
    // Current speed, world units per second.
    float CurrentVelocity = 0;
    // The body's scale; at start the hero object's own scale with x positive.
    engine::Vector3 scales{0.15f, 0.15f, 0.15f};
    // The hero's animation state machine.
    engine::Ref<engine::Animator> anim;
    // Level ends: element 0 the right end, element 1 the left end.
    std::vector<engine::Ref<engine::Transform>> PlayarBoundaries;
    // Distance from a level end at which the hero stops, world units.
    float playerBoundaryThresholdX = 0.5f;
    // The cutscene lock: move requests, Idle and the walk bools are refused.
    bool isOnEvent = false;
    // WalkSpeed as authored, before any factor.
    float WalkSpeedDefault = 0;
    // The energy bar shown while running; found on first need under "X-Holder".
    engine::Ref<engine::Slider> zedidEnergySliderUI;
    // World point above the hero at which the energy bar is drawn.
    engine::Ref<engine::Transform> zedidEnergySliderRef;
    // The hero's death record (respawn point, facing, flags to clear).
    ZedidDeathRetry deathRetry;
    // The outfit passive in force; empty until the first frame applies one.
    engine::AssetRef<DressPassive> currentPassive;
    // The lantern light, shown while the lantern is lit (optional).
    engine::Ref<engine::GameObject> lantern;
    // Template of the movement-block zone made at each level end.
    engine::AssetRef<engine::Prefab> movementBlockForBoundaries;
    // The object that plays the tired loop while exhausted.
    engine::Ref<engine::GameObject> audioTemp;
    // The outfit passive was applied (first frame done).
    bool passivesSet = false;
    // Level-end name to the position of the block made for it (run-time only).
    std::map<std::string, engine::Vector3> movementBlocksMap;
    // Parent of the generated blocks.
    engine::Ref<engine::GameObject> movementBlocksHolder;

    // ---- Movement ----

    // A walk direction; its value is HorizontalMove's.
    enum class Direction { Left = -1, Right = 1 };
    // Walk that way: refused while locked, in the modal state or exhausted;
    // a blocked side stops him instead.
    void Move(Direction direction);
    void RightMove() { Move(Direction::Right); }
    void LeftMove() { Move(Direction::Left); }
    // Walk that way with no checks: facing, body and status walk.
    void MovePure(Direction direction);
    void RightMovePure() { MovePure(Direction::Right); }
    void LeftMovePure() { MovePure(Direction::Left); }
    // From status walk, neither crouched nor injured: status run.
    void Run();
    // Back to walking while a walk is asked for, else Idle; nothing while exhausted.
    void StopRun();
    // Stops the walk at once and lowers the walk bools.
    void StopWalk();
    // Stands still (exhausted when no energy is left); nothing while locked.
    void Idle();
    // StopRun then Idle.
    void FullStop();
    // Lowers the animator bools "Run" and "Walk" and raises "Idle"; nothing else.
    void PlayerStopFull();
    // Lowers the animator bool "Crouch_Walk".
    void PlayStopFullCrouch();
    // One frame of the walk or run step for cutscenes that move a locked
    // hero: no modal test, no energy, no animator parameters.
    void MovePlayerOnEvent();
    // HorizontalMove as a number.
    float GetHorizontalMove() const { return static_cast<float>(HorizontalMove); }

    // ---- Facing and placing ----

    void FlipPlayerFace();
    // Flip only when facing the other way.
    void FaceLeft();
    void FaceRight();
    // Faces right when the target is to the right, else left (equal x: left).
    void FaceTarget(engine::Transform* target);
    // Puts the hero at `pos` facing right when `facingRight`.
    void SetPosition(engine::Transform* pos, bool facingRight);
    // Level ends := (right, left); builds blocks for ends that have none. Note the argument order.
    void SetPlayerBoundaries(engine::Transform* left, engine::Transform* right);

    // ---- Modes ----

    // Toggles the lantern from idle, locking the hero for 0.2 s; nothing while locked.
    void UseLantern();
    void Crouch();
    void GetUp();
    void Injured();
    void GetUpInjured();
    void SetIsThreatened(bool value) { isThreatened = value; }
    // A quick-time event takes the hero (status qte, locked) and gives him back.
    void StartQTE();
    void StopQTE();

    // ---- Energy ----

    // Shows the no-energy panel, status noEnergy, the tired loop.
    void NoEnergyNow();
    // Stops his other sounds and plays the tired loop.
    void PlayNoEnergySFX();
    // Ends the tired loop.
    void FinishPlayNoEnergySFX();

    // ---- Combat hooks ----

    // Both grabs take an exhausted hero's panel away and give his energy
    // back, set status grab with the walk bools down and raise "Boss Fight".
    // Grab then raises "Grab" and plays the grab sound; Grab2 makes his
    // body kinematic and raises "Grab2".
    void Grab();
    // `position` is not used; kept for the callers' form.
    void Grab2(engine::Vector3 position);
    void Aim();

    // ---- Death ----

    // Stops the hero and plays the animator state `clipName`.
    void DeathByAnimation(const std::string& clipName);
    // Hands the death record to the game-over screen and shows its panel.
    void KillZedidRetry();
    // Clears one step flag (ignored, with a log line, when outside the flags).
    void SetKillZedidStepIndexFalse(int stepIndex);

    // ---- Outfit effects ----

    // Applies the passive of the outfit worn.
    void SetPlayerDressPassives();
    // Divides the passive in force out again.
    void SetPlayerDressPassivesToDefault();

    // ---- Hooks ----

    // The creation step; after the scene start has placed the hero.
    void OnStart() override;
    void OnFrame() override;

    static void Describe(engine::TypeBuilder<PlayerController>& t);

private:
    friend class PlayerEnergy;

    // Walk or run step of this frame; false when a block stopped the hero
    // (the rest of the movement step is then skipped).
    bool WalkOrRunStep(float dt);
    // The movement step of a frame: walk or run, energy, movement animator values.
    void MovementStep(float dt);
    void UpdateMovementAnimator();
    void UpdateStatusBools();
    // Moves the hero along x by `distance` in his facing direction.
    void MoveAlongFacing(float distance);
    // Writes `scales` with x signed by the facing to the body.
    void TurnBody(bool right);
    void ApplyBodyScale();
    // Multiplies (or, to take it off, divides) the hero's numbers by the
    // passive's factors; a factor of 0 or less counts as 1, logged.
    void ScaleByPassive(const DressPassive& passive, bool apply);
    // What both grabs do first.
    void BeginGrab();
    engine::GameObject* FindNoEnergyPanel();
    engine::Routine LanternRoutine();
    PlayerSoundsController* SoundsComponent() const;
    bool AnimBool(const char* name);
    void SetAnimBool(const char* name, bool value);

    bool barMissingLogged_ = false;  // the missing "X-Holder" was logged once
    DressPassive neutralPassive_;    // all ones: worn when an outfit has no passive
};

}  // namespace game
