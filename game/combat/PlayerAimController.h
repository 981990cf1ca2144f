#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/Ref.h"
#include "engine/task/Routine.h"

namespace engine {
class Animator;
class GameObject;
class IkSolver2D;
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class PlayerSoundsController;

class CameraShake;
class PlayerController;

// The hero's pistol, on his own object, used outside the boss fight. The
// control panel's aim button toggles aiming: the hero stops and raises his
// arm, the screen turns modal and the aiming panel shows. Dragging up and
// down moves the arm's solver target; a shot casts a 2D ray from the muzzle
// and runs the story script of the target it hits. The two bullet counts
// live in the saved game state (GameData.zedidGun) and are copied here when
// the pistol is created and written back at every shot and reload.
class PlayerAimController : public engine::Component {
public:
    // What a shot can hit (targets carrying a PostActionStart).
    engine::LayerMask whatIsTarget;
    // The arm's solver, the transform it reaches for, and where that starts.
    engine::Ref<engine::IkSolver2D> aimIK;
    engine::Ref<engine::Transform> aimTargetIK;
    engine::Ref<engine::Transform> aimDefaultTransform;
    // A drag moves the target 1/distanceScaler local units per frame.
    float distanceScaler = 10;
    // Not used by the pistol.
    engine::Ref<engine::GameObject> shoot;
    engine::Ref<engine::GameObject> aimButton;
    // Aiming is on; the pointer y has been taken since aiming began.
    bool startAiming = false;
    bool mouseSet = false;
    // Bounds of the target's local x.
    float minAim = -2;
    float maxAim = 9;
    // Pointer y (screen pixels) at the last drag step.
    float lastY = 0;
    // The pistol drawn while aiming.
    engine::Ref<engine::GameObject> gun;
    // Reload by itself when a shot empties the gun or a shot finds it empty.
    bool autoReaload = false;
    // Muzzle and a point along the barrel: shots go from the first toward the second.
    engine::Ref<engine::Transform> fromLaser;
    engine::Ref<engine::Transform> endLaser;
    // The pistol's copy of the saved bullet pool (bullets, not magazines).
    int magazines = 0;
    // Bullets a full gun holds.
    int gunCapacity = 9;
    // Length of a shot's ray in world units.
    int gunRange = 50;
    // Bullets loaded.
    int currentAmmo = 0;
    // Shots per second.
    float fireRate = 2;
    // Not used.
    float reloadSpeedParameter = 1;
    // Shots and drags are accepted.
    bool canShoot = false;
    // Played when aiming starts and when a reload starts.
    engine::AssetRef<engine::AudioClip> aim;
    engine::AssetRef<engine::AudioClip> reload;
    // The camera shake of a shot: seconds and world units.
    float duration = 0.3f;
    float amount = 0.1f;
    // Not used.
    float deacreaseFactor = 1;
    // The hero's animator and controller, fetched when created.
    engine::Ref<engine::Animator> playerAnimator;
    engine::Ref<PlayerController> player;
    // Found on first use when not linked.
    engine::Ref<CameraShake> cameraShake;

    // Toggles aiming on and off.
    void Aim();
    // Fires when canShoot is set: an empty gun clicks (and reloads when
    // automatic); otherwise the shot routine runs.
    void Shoot();
    // Moves bullets from the pool into the gun and plays the reload.
    void Reload();
    // The hero's "Reload" state has ended: shooting is back on.
    void ReloadFinished();
    // Solver weight 0.
    void TurnOffIK();
    // Shakes the camera by (duration, amount).
    void CamerShake();

    void OnCreated() override;
    void OnFrame() override;

    static void Describe(engine::TypeBuilder<PlayerAimController>& t);

private:
    engine::Routine ShotRoutine();
    void Drag();
    void SetSolverWeight(float weight);
    void PutTargetAtDefault();
    void WriteCounts() const;
    void PlayOnHero(const engine::AssetRef<engine::AudioClip>& clip);
    PlayerSoundsController* Sounds();

    bool warnedSolver_ = false;
    bool warnedShake_ = false;
    bool warnedSounds_ = false;
    bool warnedFireRate_ = false;
    bool warnedScaler_ = false;
};

}  // namespace game
