#pragma once

#include <string>
#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/task/RoutineHandle.h"
#include "game/combat/BossFightGun.h"
#include "game/core/OnceWarnings.h"

namespace engine {
class Animator;
class AudioSource;
class GameObject;
class IkSolver2D;
class LineRenderer;
class Prefab;
class Routine;
class Slider;
class Text;
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class BossFightFSMController;
class CameraShake;
class PlayAsNPCController;
class PlayerController;
class RovadControllerBossFight;

// The hero's gun in the Rovad boss fight. It aims like the pistol (a drag
// moves the arm's solver target), draws a laser and a range line, tells the
// decision machine whether the laser rests on Rovad, fires with a wait
// between shots, reloads from the saved pool when the hero's reload ends,
// and applies every hit: to Rovad (health, stun count, hurt reactions, guard
// sounds), to the arena's hazards and to the shielding ghost Dirora. Rovad's
// health and the stage thresholds of the fight live here as well.
class AimController : public engine::Component, public BossFightGun {
public:
    // ---- Authored links and tuning, in the authored order ----

    // Where the aim target starts, the target, and the arm's two solvers (either may be absent).
    engine::Ref<engine::Transform> defaultTransform;
    engine::Ref<engine::Transform> aimTargetIK;
    engine::Ref<engine::IkSolver2D> solver;
    engine::Ref<engine::IkSolver2D> ccdSolver;
    // Developer control of the drag step (1/distanceScaler per frame).
    engine::Ref<engine::Slider> sensitivity;
    engine::Ref<engine::Text> senseValue;
    float distanceScaler = 10;
    // What a shot can hit: Rovad's colliders, the arena's hazards, Dirora.
    engine::LayerMask whatIsShootable;
    bool startAiming = false;
    bool mouseSet = false;
    // The shoot button and the drag area; stand-ins are made when not linked.
    engine::Ref<engine::GameObject> shoot;
    engine::Ref<engine::GameObject> aimButton;
    // Bounds of the target's local x, and the pointer y at the last drag step.
    float minAim = -2;
    float maxAim = 9;
    float lastY = 0;
    // The aiming character: the hero when there is one, else the companion.
    engine::Ref<PlayerController> player;
    engine::Ref<PlayAsNPCController> npc;
    // Shown while aiming.
    engine::Ref<engine::GameObject> gun;
    // The laser's origin and a point along it.
    engine::Ref<engine::Transform> fromLaser;
    engine::Ref<engine::Transform> endLaser;
    engine::Ref<engine::LineRenderer> lineRenderer;
    engine::Ref<engine::LineRenderer> lineRendererRange;
    // The laser rests on Rovad within laserOnRovadRange.
    bool isOnRovad = false;
    // The gun's copy of the saved pool (bullets), what a full gun holds, and what is loaded.
    int ammo = 0;
    int gunCapacity = 10;
    int currentAmmo = 0;
    // Shot ray and range line length, the laser's reach on Rovad, the laser's length.
    float gunRange = 10;
    float laserOnRovadRange = 10;
    float maxRange = 100;
    // Shots per second.
    float fireRate = 2;
    bool canShoot = false;
    bool hasAutoReload = false;
    // A shot goes from the first toward the second.
    engine::Ref<engine::Transform> bulletStartingPos;
    engine::Ref<engine::Transform> bulletEndPos;
    // Made at a hit on Rovad.
    engine::AssetRef<engine::Prefab> bloodParticle;
    // Automatic fire while the shoot button is held.
    bool isSMG = false;
    bool keepFiring = false;
    // The camera shake of a shot: seconds and world units.
    float duration = 0.1f;
    float intensity = 0.05f;
    engine::Ref<CameraShake> cameraShake;
    // Played in turn when a head hit meets his guard.
    std::vector<engine::AssetRef<engine::AudioClip>> rovadHitOnGuard;
    int rovadHitOnGroundIndex = 0;
    // The hit that makes this many since the last stun stuns him.
    int numberOfBulletsToStun = 5;
    float damageBeforeStun = 5;
    float damageOnStun = 5;
    float criticalDamage = 10;
    bool canCritical = false;
    // Rovad's health; its authored value is the fight's starting health.
    float healthPoint = 100;
    // How long a stun lasts, seconds; Rovad's body copies it.
    float stunCoolDown = 2;
    // Hits since the last stun.
    int hitCounter = 0;
    // Taken from the first hit.
    engine::Ref<RovadControllerBossFight> rovad;
    // The health at or below which each stage ends.
    std::vector<float> changeStageByHealthPoint;
    engine::Ref<engine::AudioSource> hitSFX;
    // Plays the aim, reload and guard clips.
    engine::Ref<engine::AudioSource> sfxSource;
    engine::AssetRef<engine::AudioClip> aim;
    engine::AssetRef<engine::AudioClip> reload;
    engine::Ref<engine::AudioSource> emptyTriggerPull;
    float onGroundDamageBody = 1;
    float onGroundDamageHead = 2;
    float onCeilingDamage = 1;
    // Found on the first shot.
    engine::Ref<BossFightFSMController> bossFightFSM;

    // Authored with the gun; nothing reads them.
    engine::Ref<engine::GameObject> clothes;
    engine::AssetRef<engine::Prefab> bullet;
    float bulletSpeed = 0;
    float reloadSpeedParameter = 1;
    engine::Ref<engine::GameObject> generatedBullet;
    float decreaseFactor = 1;
    std::vector<engine::AssetRef<engine::AudioClip>> hurtClips;
    float chance = 0;
    std::string takeDamageTrigger;
    int takeDamageIndex = 0;
    int phase2HitCount = 0;

    // ---- Operations ----

    // Toggles aiming. Closing with showUI gives the screen back (modal state off, HUD shown).
    void InitiateAiming(bool showUI) override;
    void Shoot();
    // keepFiring := keepFiring and isSMG (the shoot button's press and release).
    void SetKeepFiring(bool value);
    void Reload();
    // The hero's reload has ended: load from the pool, and after `delay` s give the drag area back.
    void ContinueShootingAfterReload(float delay);
    // The same routine; nothing calls it.
    void ContinueShooting(float delay);
    // Ends the wait between two shots and lowers "Reload" on the aiming character.
    void StopFireRateWait() override;
    // The arena's hazards have stunned Rovad.
    void RovadStunned();
    // distanceScaler := the developer slider's value.
    void SetAimSensitivity();

    // ---- What the boss fight reads ----

    bool IsAiming() const override { return startAiming; }
    bool IsOnRovad() const override { return isOnRovad; }
    float HealthPoint() const override { return healthPoint; }
    const std::vector<float>& ChangeStageByHealthPoint() const override { return changeStageByHealthPoint; }
    float StunCoolDown() const override { return stunCoolDown; }

    // The animator of the aiming character; null without one.
    engine::Animator* AimingAnimator() const;
    // Lowers Rovad's health, with a debug line once he has none left.
    void Damage(float amount);

    void OnCreated() override;
    void OnFrame() override;
    void OnAfterFrame() override;

    static void Describe(engine::TypeBuilder<AimController>& t);

private:
    engine::Routine FireRateRoutine();
    engine::Routine ContinueRoutine(float delay);
    void FindCharacters();
    void Drag();
    void UpdateLaser();
    // The hit of one shot from `from` along `direction`.
    void Hit(engine::Vector3 from, engine::Vector3 direction);
    void HitRovad(RovadControllerBossFight& body, engine::GameObject& hitObject, engine::Vector3 point);
    void StunRovad(RovadControllerBossFight& body);
    void HurtOnTheGround(RovadControllerBossFight& body, bool isHead);
    BossFightFSMController* Machine();
    bool StageChangeDue();
    void SetSolverWeights(float weight);
    void PutTargetAtDefault();
    void Show(const engine::Ref<engine::GameObject>& object, bool shown);
    void WriteCounts() const;
    void CameraShakeOnShot();
    bool AimingCharacterGrabbed() const;

    engine::RoutineHandle fireRate_;
    bool soughtMachine_ = false;
    bool warnedFireRate_ = false;
    bool warnedScaler_ = false;
    OnceWarnings warnings_;
};

}  // namespace game
