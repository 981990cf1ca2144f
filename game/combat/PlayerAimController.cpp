/*
 * Takes the pistol through aiming, shooting and reloading by a few shared fields. `startAiming`
 * lets OnFrame drag the arm, `canShoot` gates drags and shots alike, and the bullet counts are
 * copied to the saved state after they change. Shoot closes `canShoot` and starts ShotRoutine,
 * which spends a bullet, casts the ray, waits out the fire interval and then either opens
 * `canShoot` or reloads. After that automatic reload, shooting stays off until ReloadFinished is
 * called from outside the class.
 */
#include "game/combat/PlayerAimController.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/anim/IkSolver2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics2D.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/combat/GunRules.h"
#include "game/core/GameData.h"
#include "game/core/GameEventManager.h"
#include "game/core/PostActionStart.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerSoundsController.h"
#include "game/player/PlayerStatus.h"
#include "game/services/CameraShake.h"

namespace game {


void PlayerAimController::OnCreated() {
    player = gameObject().GetComponent<PlayerController>();
    // The hero's animator sits on his body, a child of the object the
    // pistol is on; the controller names it.
    if (PlayerController* hero = player.get()) playerAnimator = hero->anim;
    // Covers an object without a controller as well as a controller that names no animator.
    if (!playerAnimator) playerAnimator = gameObject().GetComponentInChildren<engine::Animator>();
    const Gun& saved = GameData::GetInstance()->zedidGun;
    currentAmmo = TakeSavedCount(saved.numberOfBullets, "numberOfBullets", gameObject().name);
    magazines = TakeSavedCount(saved.numberOfMagazines, "numberOfMagazines", gameObject().name);
}

void PlayerAimController::OnFrame() {
    if (startAiming) Drag();
}

void PlayerAimController::Aim() {
    if (!startAiming) {
        GameEventManager::OnIsOnCanvas();
        GameEventManager::OnCommonCanvasDisable();
        if (PlayerController* hero = player.get()) {
            hero->Aim();
            // The controller stays off for as long as aiming lasts; the leaving branch below turns
            // it back on.
            hero->SetEnabled(false);
        }
        if (engine::GameObject* pistol = gun.get()) pistol->SetActive(true);
        startAiming = true;
        SetSolverWeight(1);
        // The target returns to its start at every raise, so the angle dragged to last time does
        // not carry over.
        PutTargetAtDefault();
        canShoot = true;
        PlayOnHero(aim);
        return;
    }
    GameEventManager::OnIsOffCanvas();
    GameEventManager::OnCommonCanvasEnable();
    SetSolverWeight(0);
    if (engine::Animator* animator = playerAnimator.get()) {
        animator->SetBool("Idle", true);
        animator->SetBool("Aim", false);
    }
    if (PlayerController* hero = player.get()) {
        hero->SetEnabled(true);
        hero->_PlayerStatus = PlayerStatus::idle;
    }
    if (engine::GameObject* pistol = gun.get()) pistol->SetActive(false);
    canShoot = false;
    startAiming = false;
    // Makes the next aim take a fresh pointer y. With the old one kept, a pointer held somewhere
    // else would count as moved and shift the arm a step at once.
    mouseSet = false;
}

void PlayerAimController::Drag() {
    DragAimTarget(aimTargetIK.get(), canShoot, lastY, mouseSet, distanceScaler, minAim, maxAim, warnedScaler_,
                  gameObject().name);
}

void PlayerAimController::Shoot() {
    if (!canShoot) return;
    if (currentAmmo <= 0) {
        if (PlayerSoundsController* sounds = Sounds()) sounds->PlayEmptyClip();
        if (autoReaload) Reload();
        return;
    }
    // Closed before the routine starts, so presses during the wait between shots are dropped
    // rather than queued.
    canShoot = false;
    StartRoutine(ShotRoutine());
}

engine::Routine PlayerAimController::ShotRoutine() {
    --currentAmmo;
    // Saved before the ray is cast, so a script run by the hit finds this bullet already counted
    // as spent.
    WriteCounts();
    engine::Vector3 direction;
    if (fromLaser && endLaser) direction = (endLaser->position() - fromLaser->position()).normalized();
    if (engine::Animator* animator = playerAnimator.get()) animator->SetTrigger("Shoot");
    CamerShake();
    if (engine::Transform* muzzle = fromLaser.get()) {
        engine::RaycastHit2D hit = engine::Physics2D::Raycast(muzzle->position(), direction,
                                                              static_cast<float>(gunRange), whatIsTarget);
        if (hit)
            if (auto* script = hit.collider->gameObject().GetComponent<PostActionStart>()) script->DoAction();
    } else {
        engine::Log::Warning(gameObject().name, ": the pistol has no muzzle (fromLaser); the shot hits nothing");
    }
    // At the default rate of 2 this waits 0.5 s. The counts are read again afterwards because a
    // Reload called during the wait may have changed them.
    co_await engine::WaitSeconds(SecondsBetweenShots(fireRate, warnedFireRate_, gameObject().name));
    // An automatic reload keeps shooting off until the hero's reload ends.
    if (currentAmmo <= 0 && magazines > 0 && autoReaload) Reload();
    else canShoot = true;
}

void PlayerAimController::Reload() {
    if (!autoReaload) canShoot = false;
    if (magazines > 0) {
        // Room can be negative when the saved count is above the capacity: 12 loaded with a
        // capacity of 9 gives -3. The test below then leaves both counts alone instead of moving
        // bullets back to the pool.
        const int room = gunCapacity - currentAmmo;
        if (room > 0) {
            // Limited by the room and by what the pool holds: with 3 loaded, a capacity of 9 and 4
            // in the pool, room is 6 and 4 are taken, leaving 7 loaded and the pool empty.
            const int taken = std::min(room, magazines);
            magazines -= taken;
            currentAmmo += taken;
        }
        // At weight 0 the solver no longer pulls the arm, which leaves it to the reload animation;
        // ReloadFinished sets the weight back to 1.
        SetSolverWeight(0);
        PutTargetAtDefault();
        if (engine::Animator* animator = playerAnimator.get()) animator->SetBool("Reload", true);
        PlayOnHero(reload);
    }
    WriteCounts();
}

void PlayerAimController::ReloadFinished() {
    canShoot = true;
    // Written directly rather than through SetSolverWeight, so a missing solver is passed over
    // without a warning.
    if (engine::IkSolver2D* solver = aimIK.get()) solver->weight = 1;
}

void PlayerAimController::TurnOffIK() {
    if (engine::IkSolver2D* solver = aimIK.get()) solver->weight = 0;
}

void PlayerAimController::CamerShake() {
    // A shake found once is kept; while there is none, each shot searches again, but the warning
    // comes only once.
    if (!cameraShake) cameraShake = engine::FindFirst<CameraShake>();
    if (CameraShake* shake = cameraShake.get()) {
        shake->DoCameraShakeEffect(duration, amount);
        return;
    }
    if (!warnedShake_) engine::Log::Warning(gameObject().name, ": no camera shake in the scene; shots do not shake");
    warnedShake_ = true;
}

void PlayerAimController::SetSolverWeight(float weight) { SetArmWeight(aimIK, weight, warnedSolver_, gameObject().name); }

void PlayerAimController::PutTargetAtDefault() {
    // World positions are used, so the two transforms need not share a parent. A start outside
    // minAim to maxAim is brought into range by the first drag step that moves the target.
    if (aimTargetIK && aimDefaultTransform) aimTargetIK->SetPosition(aimDefaultTransform->position());
}

// Can be const because it changes the shared game state and not the pistol.
void PlayerAimController::WriteCounts() const {
    Gun& saved = GameData::GetInstance()->zedidGun;
    saved.numberOfBullets = currentAmmo;
    saved.numberOfMagazines = magazines;
}

// Looked up at each call and null when missing, so callers have to test the result.
PlayerSoundsController* PlayerAimController::Sounds() {
    PlayerSoundsController* sounds = gameObject().GetComponent<PlayerSoundsController>();
    if (!sounds && !warnedSounds_)
        engine::Log::Warning(gameObject().name, ": no hero sounds on the pistol's object; its clips stay silent");
    if (!sounds) warnedSounds_ = true;
    return sounds;
}

void PlayerAimController::PlayOnHero(const engine::AssetRef<engine::AudioClip>& clip) {
    // An unset clip leaves before Sounds is asked, so it cannot set off the warning about missing
    // sounds.
    if (!clip) return;
    if (PlayerSoundsController* sounds = Sounds()) sounds->PlaySFX(clip);
}

// The once-only warning flags are left out of the registered fields.
void PlayerAimController::Describe(engine::TypeBuilder<PlayerAimController>& t) {
    t.Base<engine::Component>();
    using P = PlayerAimController;
    t.Field("whatIsTarget", &P::whatIsTarget);
    t.Field("aimIK", &P::aimIK);
    t.Field("aimTargetIK", &P::aimTargetIK);
    t.Field("aimDefaultTransform", &P::aimDefaultTransform);
    t.Field("distanceScaler", &P::distanceScaler);
    t.Field("shoot", &P::shoot);
    t.Field("aimButton", &P::aimButton);
    t.Field("startAiming", &P::startAiming);
    t.Field("mouseSet", &P::mouseSet);
    t.Field("minAim", &P::minAim);
    t.Field("maxAim", &P::maxAim);
    t.Field("lastY", &P::lastY);
    t.Field("gun", &P::gun);
    t.Field("autoReaload", &P::autoReaload);
    t.Field("fromLaser", &P::fromLaser);
    t.Field("endLaser", &P::endLaser);
    t.Field("magazines", &P::magazines);
    t.Field("gunCapacity", &P::gunCapacity);
    t.Field("gunRange", &P::gunRange);
    t.Field("currentAmmo", &P::currentAmmo);
    t.Field("fireRate", &P::fireRate);
    t.Field("reloadSpeedParameter", &P::reloadSpeedParameter);
    t.Field("canShoot", &P::canShoot);
    t.Field("aim", &P::aim);
    t.Field("reload", &P::reload);
    t.Field("duration", &P::duration);
    t.Field("amount", &P::amount);
    t.Field("deacreaseFactor", &P::deacreaseFactor);
    t.Field("playerAnimator", &P::playerAnimator);
    t.Field("player", &P::player);
    t.Field("cameraShake", &P::cameraShake);
    t.Method("Aim", &P::Aim);
    t.Method("Shoot", &P::Shoot);
    t.Method("Reload", &P::Reload);
    t.Method("ReloadFinished", &P::ReloadFinished);
    t.Method("TurnOffIK", &P::TurnOffIK);
    t.Method("CamerShake", &P::CamerShake);
}

}  // namespace game
