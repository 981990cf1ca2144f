#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/assets/Prefab.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/task/Routine.h"

namespace engine {
class Animator;
class AudioSource;
class GameObject;
class IkSolver2D;
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class PlayAsNPCController;

// The companion's automatic gun, used while she is the played character.
// Aiming raises her arm through a 2D solver; while fire is held she fires
// at a set rate, each shot a 2D ray with a slight random spread that leaves
// a blood effect where it hits; she reloads from whole magazines through her
// reload animation. A second ray along the barrel tells whether she aims at
// Rovad within range. Her counts are her own and are not saved.
class AimControllerNPC : public engine::Component {
public:
    // The arm's solver and the transform it reaches for.
    engine::Ref<engine::IkSolver2D> aimIK;
    engine::Ref<engine::Transform> ikTarget;
    // World position of the target when aiming starts, and where it is now.
    engine::Vector3 defaultAimPosition;
    engine::Vector3 currentAimPosition;
    // Muzzle and a point along the barrel: the barrel points from the first to the second.
    engine::Ref<engine::Transform> gunTip;
    engine::Ref<engine::Transform> gunLength;
    // Length of the aim ray; Rovad counts as aimed at up to this hit distance (world units).
    int maxRange = 100;
    int rovadRange = 20;
    // The aim ray rests on Rovad within rovadRange (computed while aiming).
    bool isOnRovad = false;
    // The unit barrel direction (computed).
    engine::Vector3 gunDirectionVector;
    // Shots per second.
    float fireRate = 5;
    // Bullets per magazine, spare magazines, bullets loaded.
    int gunCapacity = 30;
    int numberOfMagazines = 2;
    int currentAmmo = 30;
    // Not used by any shot.
    int gunRange = 100;
    // Her reload animation runs; her state hook clears it when "Reload" ends.
    bool isReloading = false;
    // The fire button is held.
    bool isFiring = false;
    // Created at each hit point.
    engine::AssetRef<engine::Prefab> bloodVFX;
    // Shown while firing.
    engine::Ref<engine::GameObject> muzzle;
    // Her animator, the fire clip and its source, and her controller.
    engine::Ref<engine::Animator> anim;
    engine::AssetRef<engine::AudioClip> fireSFX;
    engine::Ref<engine::AudioSource> fireSFXSource;
    engine::Ref<PlayAsNPCController> player;
    // The drag: under way, pointer world y where it began, how far it went,
    // and the target's x at its start.
    bool clicked = false;
    float clickedY = 0;
    float deltaY = 0;
    float defaultX = 0;
    // World height at which the target is held during a drag (scene data).
    float dragHeight = 55;

    // Starts aiming (nothing while her "Aim" bool is already set).
    void Aim();
    // Stops aiming (nothing unless her "Aim" bool is set).
    void UnAim();
    // Starts firing (nothing while firing).
    void Shoot();
    // Stops firing; a reload under way completes first.
    void StopShoot();

    void OnCreated() override;
    void OnFrame() override;
    void OnAfterFrame() override;

    static void Describe(engine::TypeBuilder<AimControllerNPC>& t);

private:
    engine::Routine ShotRoutine();
    void FireOneShot();
    void DragStep();
    void ShowFiring();
    bool Aiming();
    // The barrel's unit direction now (zero when its two points meet).
    engine::Vector3 BarrelDirection() const;
    // The pointer's world y through the main camera; false without one.
    bool PointerWorldY(float& y);
    void SetSolverWeight(float weight);
    void PutTarget(const engine::Vector3& at);

    engine::RoutineHandle shot_;
    bool shotRunning_ = false;  // the shot routine has started and not ended
    bool warnedFireRate_ = false;
    bool warnedCamera_ = false;
    bool warnedSolver_ = false;
    bool warnedBlood_ = false;
    bool warnedReload_ = false;
};

}  // namespace game
