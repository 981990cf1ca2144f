#pragma once

#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "game/core/OnceWarnings.h"

namespace engine {
class Animator;
class GameObject;
class Routine;
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class AimControllerNPC;

class BossFightConfigurations;
class BossFightGun;
class DirozRovadCrossbow;
class RovadControllerBossFight;
class RovadLastMoment;

// The boss fight's shared state, on Rovad's object beside his body: the
// floors, ceilings and teleport spots, the stage, Dirora, the grab bars and
// the two flags the decision machine hands over with: `next` (no action
// routine runs) and `hold` (the machine is frozen). It runs the action
// routines a decision starts and the scripted scenes between the stages,
// and each frame tracks the hero's floor, Rovad's immunity, the shields and
// Dirora's arrival.
class RovadBossFightDecision : public engine::Component {
public:
    // ---- Authored tuning and state, in the authored order ----

    // The body on the same object, taken when created.
    engine::Ref<RovadControllerBossFight> rovad;
    // The boss-fight gun and the companion's gun, found when created.
    engine::Ref<engine::Component> aimController;
    engine::Ref<AimControllerNPC> aimControllerNPC;
    // The ceiling choice is allowed (from stage 2 until stage 3).
    bool phase2 = false;
    // Teleport spots of the lower and the upper floor.
    std::vector<engine::Ref<engine::Transform>> teleportLocations;
    std::vector<engine::Ref<engine::Transform>> teleportLocationsUp;
    // Their y is the standing height of the upper and the lower floor; their
    // x follows Rovad at each floor change.
    engine::Ref<engine::Transform> upLevel;
    engine::Ref<engine::Transform> downLevel;
    // The upper and the lower ceiling; their y bounds the floor bands.
    engine::Ref<engine::Transform> ceilingUp;
    engine::Ref<engine::Transform> ceilingDown;
    bool isZedidTopFloor = false;
    bool isRovadTopFloor = false;
    // The hurt overlay (trigger "Hurt").
    engine::Ref<engine::Animator> hurtAnim;
    // The shielding ghost: an object whose child 0 carries a RiduController.
    engine::Ref<engine::GameObject> dirora;
    // Her offset from Rovad (its x, toward where he faces).
    engine::Ref<engine::Transform> diroraPosition;
    bool isImmune = false;
    bool canSpawnDirora = false;
    engine::Ref<engine::GameObject> diroraShieldEffect;
    engine::Ref<engine::GameObject> shieldEffectCeiling;
    // Fractions of the starting health at which she comes, in turn; the last repeats.
    std::vector<float> diroraChance{1.0f, 0.6f, 0.3f, 0.1f};
    int diroraSpawnCounter = 0;
    // Seconds the conditions must hold before she comes.
    float diroraSpawnInterval = 5;
    float diroraSpawnTimer = 0;
    int stageIndex = 0;
    // Rovad's head, and his look per stage.
    engine::Ref<engine::GameObject> rovadHead;
    std::vector<engine::Ref<engine::GameObject>> headSprites;
    std::vector<engine::Ref<engine::GameObject>> bodyBloodSprite;
    // The gun's health when created; +infinity without a gun.
    float rovadHPDefault = 0;
    // The story's crossbow cutscene and last-moment script.
    engine::Ref<DirozRovadCrossbow> crossbowCutscene;
    engine::Ref<RovadLastMoment> OnDeath;
    // The grab timing bars of the stages, and the one the next grab uses.
    engine::Ref<engine::GameObject> grabSliderStage0;
    engine::Ref<engine::GameObject> grabSliderStage1;
    engine::Ref<engine::GameObject> grabSliderStage2;
    engine::Ref<engine::GameObject> currentGrabSlider;
    engine::AssetRef<BossFightConfigurations> config;
    // No action routine is running.
    bool next = true;
    // The decision machine is frozen.
    bool hold = false;

    // The arena: the hero counts on the lower floor at or below the first
    // height and on the upper at or above the second; Rovad's teleport
    // spots are the upper list above `upperSpotsAboveY`; the stage scenes
    // place the hero, Rovad and the camera at these x.
    float heroLowerFloorY = 0;
    float heroUpperFloorY = 3;
    float upperSpotsAboveY = 0;
    float stage1HeroX = -0.5f;
    float stage1CameraX = 0;
    float stage2RovadX = 5;
    float stage2HeroX = -5;

    // An older self-timed decision loop's state; nothing starts that loop.
    float aimDuration = 0;
    engine::Ref<engine::Transform> fatalHitTransform;
    bool canDecide = false;
    float phase2Duration = 0;
    std::vector<float> makeDecisionTimeDelay{1, 2, 3};
    float decisionDelayTimer = 0;
    float decisionDelay = 0;
    bool startedToMakeDecision = false;
    bool hasCrouchDecisionScheduled = false;
    bool disableFatalHit = false;
    bool hasNormalDecisionScheduled = false;
    bool hasTeleportDecision = false;
    bool levelChanged = true;
    float teleportSpeed = 0;
    engine::Ref<engine::Transform> grabTransformPhase2;
    bool grab = false;
    engine::Vector3 rovadGroundPosition;
    int routineCount = 0;

    // ---- The machine's handshake ----

    // Unfreezes: `hold` false, `next` true.
    void StartDecisions();
    // Freezes the machine: `hold` true, nothing else.
    void FreezeDecisions();
    // True when the hero and Rovad are on different floors.
    bool IsOnSameLevelAsTarget() const;
    // The hero stands on the floor of Rovad's ceiling.
    bool IsOnSameLevelOnCeiling() const { return isZedidTopFloor == isRovadTopFloor; }

    // ---- Action routines (started by the machine's graph) ----

    void ChangeRovadLevelToTarget();
    void NormalTeleport();
    void NormalTeleportDouble();
    // Rovad's Sit only.
    void Crouch();
    void CrouchNormal();
    void CrouchFatal();
    void CrouchTeleport();
    // The ceiling climb.
    void StartPhase2();
    // Called by the gun when it stuns Rovad on a ceiling: he falls to the floor below.
    void StunCeiling();
    // The crouch strike's animation event.
    void CheckKnifeHit();
    // The spot of Rovad's floor list nearest the hero, or the next nearest, half each; -1 without spots.
    int FindClosestToZedid();
    // The same with the coin given: 0 the nearest, 1 the second.
    static int ClosestSpot(const std::vector<engine::Ref<engine::Transform>>& spots, float heroX, int coin);
    // Rovad's floor list: the upper one when he stands above `upperSpotsAboveY`.
    const std::vector<engine::Ref<engine::Transform>>& SpotsOfRovadsFloor() const;

    // ---- Stages and Dirora ----

    void GoToNextStage();
    void SpawnDirora();
    void RemoveDirora();
    void CheckDiroraSpawn();

    BossFightGun* Gun();
    BossFightConfigurations* Config();
    // The hero's (or the victim's) transform: Rovad's target.
    engine::Transform* Target() const;

    // ---- Hooks ----

    void OnCreated() override;
    void OnFrame() override;
    void OnDestroy() override;

    static void Describe(engine::TypeBuilder<RovadBossFightDecision>& t);

private:
    engine::Routine ChangeLevelRoutine();
    engine::Routine SingleTeleportRoutine(int spot);
    engine::Routine DoubleTeleportRoutine(int spot);
    engine::Routine CrouchTeleportRoutine(int spot);
    engine::Routine CrouchNormalRoutine();
    engine::Routine CrouchFatalRoutine();
    engine::Routine CeilingRoutine();
    engine::Routine CeilingStunRoutine();
    engine::Routine Stage1();
    engine::Routine Stage2();
    engine::Routine Stage3();

    // A spot for a teleport routine; -1 (logged once, `next` set again) without one.
    int ChooseSpot(const char* routine);
    void DeveloperKeys();
    void TrackHeroFloor();
    void UpdateImmunityAndShields();
    void SetAnimFloat(const char* name, float value);
    void Show(engine::GameObject* object, bool shown);
    void ShowElement(const std::vector<engine::Ref<engine::GameObject>>& list, std::size_t index, bool shown,
                     const char* listName);

    // The marker a double teleport returns to; made on first use.
    engine::Ref<engine::GameObject> returnMarker_;
    // What the fight changes in its shared tuning asset, as it was when the
    // fight began: put back when the fight's object goes, so that a retry
    // starts from the authored values.
    BossFightConfigurations* startConfig_ = nullptr;
    float startFollowSpeed_ = 0;
    int startHeadHurt_ = 0;
    int startBodyHurt_ = 0;
    // The gun is looked for in the scene once: per-frame work never scans it.
    bool soughtGun_ = false;
    // Warned from the const floor test as well.
    mutable OnceWarnings warnings_;
};

}  // namespace game
