#pragma once

#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/Ref.h"
#include "game/core/Character.h"
#include "game/player/Face.h"
#include "game/player/IPlayableCompanion.h"
#include "game/player/MoveDirection.h"
#include "game/player/NPCStatus.h"

namespace engine {
class Animator;
class Routine;
class Slider;
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

// The companion in the scenes played as her, in the hero's place: walks and
// runs her at a constant speed while her hold buttons are held, spends
// energy running and regains it standing, walking or exhausted, keeps her
// inside up to two pairs of level ends, plays random idle animations and
// hands a tapped object to its interaction. Her status follows her
// animator's states (the state hooks write it); the movement code asks for
// states through the animator's bools. Other components stop, turn, grab
// and arm her through the operations below and read `status` and `face`.
// Her level ends and energy each live in a helper of their own
// (PlayAsNPCBoundaries, PlayAsNPCEnergy); the energy bar, the no-energy
// panel and the tap are the hero's (EnergyBar, NoEnergyPanel, PlayerTapCheck).
class PlayAsNPCController : public engine::Component, public IPlayableCompanion {
public:
    // ---- Authored tuning and state, in the authored order (no defaults: a
    // scene sets them all) ----

    // Her entry of the character catalogue; the dialogue player reads it.
    engine::AssetRef<Character> character;
    // Speeds, world units per second.
    float walkSpeed = 0;
    float runSpeed = 0;
    // Full energy, and what is left (full when created).
    float totalEnergy = 0;
    float currentEnergy = 0;
    // Energy spent per second of running.
    float energyDecay = 0;
    // Energy regained per second while exhausted.
    float energyGain = 0;
    // Energy regained per second while standing or walking.
    float energyGainOnIdle = 0;
    // What she is doing.
    NPCStatus status = NPCStatus::idle;
    // Which way she faces.
    Face face = Face::right;
    // The last move request.
    MoveDirection moveDirection = MoveDirection::right;
    // Level ends: [0] right end, [1] left end, optionally [2] right and [3]
    // left end of a second stretch (another floor). A marker counts only for
    // her at exactly its height.
    std::vector<engine::Ref<engine::Transform>> boundaries;
    // Distance kept inside a level end, world units.
    float boundaryThreshold = 0;
    // She stands at a left, a right level end.
    bool reachedLeft = false;
    bool reachedRight = false;
    // Layers her tap on the world tests.
    engine::LayerMask whatIsInteractable;
    // Crouch mode (scene start value).
    bool isOnCrouch = false;
    // The energy bar; when none is linked, the HUD's under "X-Holder".
    engine::Ref<engine::Slider> energySliderUI;
    // World point over which the energy bar is drawn.
    engine::Ref<engine::Transform> noEnergySliderRef;
    // Seconds of standing before a random idle animation.
    float randomIdleTime = 0;
    // Random idle animations are used.
    bool hasRandomIdleAnimations = false;
    // The idle timer may fire (cleared when it fires, set on each entry to "Idle").
    bool canCheckForRandomIdleAnimations = false;
    // Seconds of standing so far.
    float idleTimer = 0;
    // Her animator, taken from her object when created.
    engine::Ref<engine::Animator> anim;
    // A stop-run request (the run button released) is under way.
    bool movementLockIdle = false;
    // A stop-walk request (a direction button released) is under way.
    bool movementLockRun = false;

    // ---- Stopping ----

    // Drops a run to walking (StopRun) while her "Run" bool is set; Idle otherwise.
    void FullStop();
    // Status idle, the walk bools down, "Idle" up.
    void Idle();
    // "Run" down; "Walk" up unless her status is idle.
    void StopRun();
    // StopRun when `running`, Idle otherwise.
    void StopMove(bool running);

    // ---- Moving (the hold buttons) ----

    // One step in `direction` of her speed × the frame time; refused while
    // exhausted; at a level end, a request out of the level idles her.
    void Move(MoveDirection direction);
    // Not crouching and walking ("Walk" up): "Run" up and a step on.
    void Run();
    // A direction button released: Idle, once no stop-run is under way.
    void GoIdle();
    // The run button released: StopRun, once no stop-walk is under way.
    void GoIdleFromRun();

    // ---- Facing and placing ----

    // Turns her the other way.
    void FlipPlayerFace() override;
    // Puts her at `pos` facing right when `facingRight`, left otherwise.
    void SetPosition(engine::Transform* pos, bool facingRight) override;
    bool FacesLeft() const override { return face == Face::left; }
    // Level ends [0] := right, [1] := left. Note the argument order.
    void SetPlayerBoundaries(engine::Transform* left, engine::Transform* right) override;
    // Her status is idle (the speech bubble hides otherwise).
    bool IsStanding() const override { return status == NPCStatus::idle; }

    // ---- Modes ----

    void Crouch();
    void GetUpCrouch();
    // Rovad's grabs: status grab, stopped, "Boss Fight" and "Grab" up.
    void Grab();
    // The guns: status aim, stopped, "Idle" down and "Aim" up.
    void Aim();

    // ---- Energy ----

    // Status noEnergy, "NoEnergy" up, the no-energy panel shown.
    void NoEnergy();
    // Full energy, "NoEnergy" down, the panel hidden; her status leaves
    // noEnergy once her animator leaves that state.
    void RegainedEnergy();

    // ---- Accessors ----

    Face GetFace() const { return face; }
    NPCStatus GetStatus() const { return status; }
    void SetStatus(NPCStatus value) { status = value; }
    float GetCurrentEnergy() const { return currentEnergy; }
    float GetTotalEnergy() const { return totalEnergy; }
    // The standing time starts again from 0.
    void ResetTimer() { idleTimer = 0; }

    // Sets an animator bool when she has an animator.
    void SetAnimBool(const char* name, bool value);
    bool AnimBool(const char* name) const;

    // ---- Hooks ----

    void OnCreated() override;
    void OnFrame() override;

    static void Describe(engine::TypeBuilder<PlayAsNPCController>& t);

private:
    friend class PlayAsNPCBoundaries;

    // After `randomIdleTime` seconds of standing, asks for one of the four
    // random idle animations (seeded by the world's generator).
    void RandomIdleCheck(float dt);
    // Negates her x scale.
    void NegateScaleX();
    engine::Routine StopWalkWhenFree();
    engine::Routine StopRunWhenFree();

    engine::Ref<engine::GameObject> noEnergyPanel_;  // found on first need
    bool boundariesWarned_ = false;                  // too few level ends were logged
};

}  // namespace game
