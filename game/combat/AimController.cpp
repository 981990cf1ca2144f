/*
 * Runs the boss fight gun as a small state machine driven by startAiming and canShoot.
 * InitiateAiming opens and closes aiming; while it is open, each frame drags the arm's target and
 * then redraws the laser. Shoot fires and starts FireRateRoutine, which takes the bullet, waits,
 * and either allows the next shot or calls Reload. Reload only locks the gun: the bullets move in
 * ContinueRoutine, started from outside when the reload ends. The counts go back to the saved gun
 * after each of these changes.
 */
#include "game/combat/AimController.h"

#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/IkSolver2D.h"
#include "engine/assets/Prefab.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics2D.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/LineRenderer.h"
#include "engine/task/Routine.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/combat/BossFightFSMController.h"
#include "game/combat/GunRules.h"
#include "game/combat/RovadController.h"
#include "game/combat/RovadControllerBossFight.h"
#include "game/core/GameData.h"
#include "game/core/GameEventManager.h"
#include "game/player/NPCStatus.h"
#include "game/player/PlayAsNPCController.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerStatus.h"
#include "game/services/CameraShake.h"

namespace game {
namespace {

// After a shot or a reload, the drag area comes back this much later, seconds.
constexpr double kDragAreaBackSeconds = 0.2;

// Depth is dropped before normalizing, so the result has length 1 in the plane and a distance
// multiplied by it is a true 2D distance. An offset of (3, 4, 12) gives (0.6, 0.8, 0).
engine::Vector3 FlatDirection(const engine::Transform& from, const engine::Transform& to) {
    const engine::Vector3 d = to.position() - from.position();
    return engine::Vector3{d.x, d.y, 0}.normalized();
}

}  // namespace

// ---- Creation and frames ----

void AimController::OnCreated() {
    // Drag gives up when there is no aimButton object, so both objects are made here, before the
    // first frame.
    if (!shoot) shoot = engine::GameObject::Create("Dummy Shoot Button - Generated");
    if (!aimButton) aimButton = engine::GameObject::Create("Dummy Aim Button - Generated");
    const Gun& saved = GameData::GetInstance()->zedidGun;
    currentAmmo = TakeSavedCount(saved.numberOfBullets, "numberOfBullets", gameObject().name);
    // Despite the name of the saved field, ammo is used as single bullets: ContinueRoutine moves
    // them one for one into currentAmmo.
    ammo = TakeSavedCount(saved.numberOfMagazines, "numberOfMagazines", gameObject().name);
}

void AimController::OnFrame() {
    if (startAiming) Drag();
    if (engine::LineRenderer* range = lineRendererRange.get()) {
        engine::GameObject& line = range->gameObject();
        // Compared first, so SetActive is called only when aiming has opened or closed since the
        // last frame.
        if (line.activeSelf() != startAiming) line.SetActive(startAiming);
    }
    // Tried on each frame while held; canShoot, which stays false during the wait, sets the actual
    // pace.
    if (keepFiring) Shoot();
}

// After every component's frame, so the laser follows where the arm was put in this frame.
void AimController::OnAfterFrame() {
    if (startAiming) UpdateLaser();
}

void AimController::Drag() {
    engine::GameObject* area = aimButton.get();
    // Hiding the drag area therefore also locks the arm: after a shot and during a reload the
    // target cannot be dragged.
    if (!area || !area->activeInHierarchy()) return;
    DragAimTarget(aimTargetIK.get(), canShoot, lastY, mouseSet, distanceScaler, minAim, maxAim, warnedScaler_,
                  gameObject().name);
}

void AimController::UpdateLaser() {
    engine::Transform* from = fromLaser.get();
    engine::Transform* along = endLaser.get();
    if (!from || !along) {
        warnings_.Warn("laser", gameObject().name, ": the gun has no laser points (fromLaser, endLaser)");
        // Without a ray there is no answer, and an old true would keep telling the fight that
        // Rovad is in the sights.
        isOnRovad = false;
        return;
    }
    const engine::Vector3 origin = from->position();
    const engine::Vector3 direction = FlatDirection(*from, *along);
    // The ray takes all layers, not just whatIsShootable, so anything with a collider in front of
    // Rovad stops the laser and hides him from it.
    const engine::RaycastHit2D hit =
        engine::Physics2D::Raycast(origin, direction, maxRange, engine::LayerMask::Everything());
    // The arena's Rovad carries his boss body; a root with the chaser's body counts as well.
    bool onRovad = false;
    // The laser is drawn farther than it counts. With the default reach of 10 and length of 100,
    // Rovad at distance 12 ends the beam but isOnRovad stays false.
    if (hit && hit.distance <= laserOnRovadRange) {
        engine::GameObject& root = hit.collider->transform().root().gameObject();
        // Looked up on the root, so a hit on any child collider of his counts.
        onRovad = root.GetComponent<RovadController>() || root.GetComponent<RovadControllerBossFight>();
    }
    isOnRovad = onRovad;
    if (engine::LineRenderer* laser = lineRenderer.get()) {
        // A miss ends the beam at full length: from (1, 2) along (1, 0) with maxRange 100 it ends
        // at (101, 2).
        const engine::Vector3 end =
            hit ? engine::Vector3{hit.point.x, hit.point.y, 0} : origin + direction * maxRange;
        laser->SetPositionCount(2);
        laser->SetPosition(0, origin);
        laser->SetPosition(1, {end.x, end.y, 0});
    }
    if (engine::LineRenderer* range = lineRendererRange.get()) {
        range->SetPositionCount(2);
        range->SetPosition(0, origin);
        // Drawn at its full gunRange even when the laser is stopped sooner, since it shows reach
        // and not contact.
        range->SetPosition(1, origin + direction * gunRange);
    }
}

// ---- Aiming ----

void AimController::FindCharacters() {
    // Searches only while a link is empty, so authored links are kept.
    if (!player) player = engine::FindFirst<PlayerController>();
    if (!npc) npc = engine::FindFirst<PlayAsNPCController>();
}

engine::Animator* AimController::AimingAnimator() const {
    // A hero without an animator yields null; the companion is not tried in his place. The same
    // precedence of hero over companion holds in InitiateAiming and AimingCharacterGrabbed.
    if (PlayerController* hero = player.get()) return hero->anim.get();
    if (PlayAsNPCController* companion = npc.get()) return companion->anim.get();
    return nullptr;
}

// One call serves both directions, so a caller that needs a certain state must check IsAiming
// first. showUI matters only when closing.
void AimController::InitiateAiming(bool showUI) {
    if (!startAiming) {
        FindCharacters();
        GameEventManager::OnIsOnCanvas();
        GameEventManager::OnCommonCanvasDisable();
        if (PlayerController* hero = player.get()) {
            hero->Aim();
            // The hero's controller is switched off while he aims and is given back on closing.
            // The companion's controller stays enabled throughout aiming.
            hero->SetEnabled(false);
        } else if (PlayAsNPCController* companion = npc.get()) {
            companion->Aim();
            companion->SetEnabled(true);
        } else {
            warnings_.Warn("aimer", gameObject().name, ": neither the hero nor the companion is here to aim");
        }
        Show(gun, true);
        Show(shoot, true);
        canShoot = true;
        startAiming = true;
        // Weight 1 hands the arm to the solvers, and the target is put at its default so that
        // aiming opens from the same pose and not from where the last drag left it.
        SetSolverWeights(1);
        PutTargetAtDefault();
        if (engine::AudioSource* source = sfxSource.get(); source && aim) source->PlayOneShot(aim);
        return;
    }
    if (showUI) {
        GameEventManager::OnIsOffCanvas();
        GameEventManager::OnCommonCanvasEnable();
    }
    // The solvers let go before the idle animation is asked for, otherwise they would go on
    // pulling the arm toward the target.
    SetSolverWeights(0);
    if (engine::Animator* animator = AimingAnimator()) {
        animator->SetBool("Idle", true);
        animator->SetBool("Aim", false);
    }
    if (PlayerController* hero = player.get()) {
        hero->Idle();
        // Follows this component's own enabled state: if the gun has been disabled, closing the
        // aim does not hand control back to the hero.
        hero->SetEnabled(enabled());
    } else if (PlayAsNPCController* companion = npc.get()) {
        companion->SetEnabled(enabled());
    }
    // A wait between shots still under way would give the shoot button back
    // (or start an automatic reload) after aiming has closed: shots would
    // fire from a lowered gun and the hero would stand in a reload that only
    // aiming again ends.
    if (!fireRate_.IsNone()) StopRoutine(fireRate_);
    // Cleared so that a later stop does not act on a routine that has already been stopped.
    fireRate_ = {};
    Show(gun, false);
    Show(shoot, false);
    canShoot = false;
    startAiming = false;
    mouseSet = false;
    // UpdateLaser runs only while aiming, so nothing else would clear a true left from the last
    // frame.
    isOnRovad = false;
}

// ---- Shooting ----

void AimController::Shoot() {
    // The single gate for firing: the wait between shots, a reload and a closed aim all hold shots
    // back by leaving canShoot false.
    if (!canShoot) return;
    if (currentAmmo <= 0) {
        // Reload returns at once on an empty pool, so the click below is then the whole result of
        // pulling the trigger.
        if (hasAutoReload) Reload();
        if (engine::AudioSource* click = emptyTriggerPull.get()) click->Play();
        return;
    }
    engine::Transform* from = bulletStartingPos.get();
    engine::Transform* along = bulletEndPos.get();
    if (engine::Animator* animator = AimingAnimator()) animator->SetTrigger("Shoot");
    // Missing muzzle points cancel only the hit. The animation, shake, wait and spent bullet still
    // follow.
    if (from && along) Hit(from->position(), FlatDirection(*from, *along));
    else warnings_.Warn("muzzle", gameObject().name, ": the gun has no bullet points (bulletStartingPos, bulletEndPos); shots hit nothing");
    CameraShakeOnShot();
    // The bullet is taken off in the routine and not here. The handle is kept so that closing the
    // aim or StopFireRateWait can end the wait.
    fireRate_ = StartRoutine(FireRateRoutine());
}

void AimController::SetKeepFiring(bool value) { keepFiring = value && isSMG; }

// Spends one bullet, locks the gun for the wait and then picks one of four endings by what is
// left. With 1 loaded, 7 in the pool and automatic reload, the shot leaves 0 and the ending is
// Reload; with an empty pool it is the one that leaves the shoot button hidden.
engine::Routine AimController::FireRateRoutine() {
    --currentAmmo;
    Show(aimButton, false);
    // An automatic gun keeps its button on screen, so it can stay held from shot to shot.
    if (!isSMG) Show(shoot, false);
    canShoot = false;
    // Saved before the wait, so stopping the routine midway cannot lose the spent bullet.
    WriteCounts();
    co_await engine::WaitSeconds(SecondsBetweenShots(fireRate, warnedFireRate_, gameObject().name));
    if (currentAmmo > 0) {
        // Firing comes back before dragging does, so a quick second shot can leave while the drag
        // area is still hidden.
        canShoot = true;
        Show(shoot, true);
        co_await engine::WaitSeconds(kDragAreaBackSeconds);
        Show(aimButton, true);
    } else if (hasAutoReload && ammo > 0) {
        // The drag area stays hidden until the reload ends.
        Reload();
    } else if (hasAutoReload) {
        co_await engine::WaitSeconds(kDragAreaBackSeconds);
        // The shoot button stays hidden, but the panel's UnAim and Reload
        // need canShoot: without it a player with an empty gun and pool
        // could never stop aiming, even after taking a drop.
        canShoot = true;
        Show(aimButton, true);
    } else {
        co_await engine::WaitSeconds(kDragAreaBackSeconds);
        canShoot = true;
        Show(shoot, true);
        Show(aimButton, true);
    }
}

// Leaves canShoot and the buttons as they are, so a wait cut short here does not unlock the gun by
// itself. The "Reload" flag is lowered even when no wait was running.
void AimController::StopFireRateWait() {
    if (!fireRate_.IsNone()) StopRoutine(fireRate_);
    fireRate_ = {};
    if (engine::Animator* animator = AimingAnimator()) animator->SetBool("Reload", false);
}

// ---- Reloading ----

void AimController::Reload() {
    // With nothing in the pool the gun stays as it is: turning shooting off
    // here would leave no way to stop aiming (UnAim needs canShoot).
    if (ammo == 0) return;
    // From here the gun stays locked until ContinueRoutine runs; no bullets have moved yet, so an
    // interrupted reload costs none.
    Show(aimButton, false);
    Show(shoot, false);
    canShoot = false;
    // With the solvers at 0 the reload animation has the arm to itself.
    SetSolverWeights(0);
    PutTargetAtDefault();
    if (engine::Animator* animator = AimingAnimator()) animator->SetBool("Reload", true);
    if (engine::AudioSource* source = sfxSource.get()) {
        // The clip repeats because the length of the reload is decided elsewhere; ContinueRoutine
        // ends both the loop and the sound.
        source->loop = true;
        if (reload) {
            source->clip = reload;
            source->Play();
        }
    }
}

void AimController::ContinueShootingAfterReload(float delay) { StartRoutine(ContinueRoutine(delay)); }

void AimController::ContinueShooting(float delay) { StartRoutine(ContinueRoutine(delay)); }

engine::Routine AimController::ContinueRoutine(float delay) {
    // Takes the smaller of the free room and the pool, so neither count can pass its limit. With
    // capacity 10, 3 loaded and 5 in the pool, room is 7 and taken is 5, leaving 8 loaded and none
    // in the pool. A full gun takes nothing.
    const int room = gunCapacity - currentAmmo;
    if (room > 0) {
        const int taken = std::min(room, ammo);
        ammo -= taken;
        currentAmmo += taken;
    }
    // Only while aiming: a reload cut short by a grab must not let the
    // secondary button fire during the grab.
    if (currentAmmo > 0 && startAiming) {
        canShoot = true;
        Show(shoot, true);
    }
    WriteCounts();
    // Done whether or not the gun is still aimed, since the looping clip would otherwise play on
    // after a reload that was cut short.
    if (engine::AudioSource* source = sfxSource.get()) {
        source->loop = false;
        source->Stop();
    }
    co_await engine::WaitSeconds(delay);
    // Asked again after the wait, because aiming may have closed or a grab begun meanwhile;
    // raising the solvers then would pull the arm out of the other animation.
    if (startAiming && !AimingCharacterGrabbed()) {
        SetSolverWeights(1);
        Show(aimButton, true);
    }
}

bool AimController::AimingCharacterGrabbed() const {
    if (PlayerController* hero = player.get()) return hero->_PlayerStatus == PlayerStatus::grab;
    if (PlayAsNPCController* companion = npc.get()) return companion->status == NPCStatus::grab;
    return false;
}

// ---- Small parts ----

void AimController::Damage(float amount) {
    // Health is not held at zero: 3 less 5 leaves -2, so readers should compare with <= 0.
    // Reaching zero only logs here.
    healthPoint -= amount;
    if (healthPoint <= 0) engine::Log::Debug("Rovad Dead");
}

void AimController::RovadStunned() {
    // A stun from a falling object costs the same damageBeforeStun and restarts the count, so
    // earlier bullet hits do not bring the next stun closer.
    Damage(damageBeforeStun);
    hitCounter = 0;
}

void AimController::SetAimSensitivity() {
    engine::Slider* slider = sensitivity.get();
    if (!slider) {
        warnings_.Warn("sensitivity", gameObject().name, ": no sensitivity slider");
        return;
    }
    distanceScaler = slider->value();
    // std::to_string writes six decimals, so a value of 10 appears as 10.000000.
    if (engine::Text* label = senseValue.get()) label->SetText(std::to_string(distanceScaler));
}

void AimController::SetSolverWeights(float weight) {
    if (engine::IkSolver2D* s = solver.get()) s->weight = weight;
    if (engine::IkSolver2D* s = ccdSolver.get()) s->weight = weight;
}

void AimController::PutTargetAtDefault() {
    // Needs both links; with either absent the target stays where it is.
    if (aimTargetIK && defaultTransform) aimTargetIK->SetPosition(defaultTransform->position());
}

void AimController::Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    // Empty links are skipped, which lets callers show and hide optional objects without checking
    // them.
    if (engine::GameObject* o = object.get()) o->SetActive(shown);
}

void AimController::WriteCounts() const {
    // Taken by reference, so the assignments change the shared saved gun itself. The method can be
    // const because no member of this component changes.
    Gun& saved = GameData::GetInstance()->zedidGun;
    saved.numberOfBullets = currentAmmo;
    saved.numberOfMagazines = ammo;
}

void AimController::CameraShakeOnShot() {
    // The found shaker is kept; while there is none, each shot searches again, so one that appears
    // later is picked up.
    if (!cameraShake) cameraShake = engine::FindFirst<CameraShake>();
    if (CameraShake* shake = cameraShake.get()) shake->DoCameraShakeEffect(duration, intensity);
    else warnings_.Warn("shake", gameObject().name, ": no camera shake in the scene; shots do not shake");
}

// ---- Description ----

void AimController::Describe(engine::TypeBuilder<AimController>& t) {
    t.Base<engine::Component>();
    using A = AimController;
    // Each string is the name under which the builder receives the member, and it is separate from
    // the C++ name, so renaming a member does not change it. The routine handle and the warning
    // flags are runtime state and are left out.
    t.Field("defaultTransform", &A::defaultTransform);
    t.Field("aimTargetIK", &A::aimTargetIK);
    t.Field("solver", &A::solver);
    t.Field("ccdSolver", &A::ccdSolver);
    t.Field("sensitivity", &A::sensitivity);
    t.Field("senseValue", &A::senseValue);
    t.Field("distanceScaler", &A::distanceScaler);
    t.Field("whatIsShootable", &A::whatIsShootable);
    t.Field("startAiming", &A::startAiming);
    t.Field("mouseSet", &A::mouseSet);
    t.Field("shoot", &A::shoot);
    t.Field("aimButton", &A::aimButton);
    t.Field("minAim", &A::minAim);
    t.Field("maxAim", &A::maxAim);
    t.Field("lastY", &A::lastY);
    t.Field("player", &A::player);
    t.Field("npc", &A::npc);
    t.Field("gun", &A::gun);
    t.Field("fromLaser", &A::fromLaser);
    t.Field("endLaser", &A::endLaser);
    t.Field("lineRenderer", &A::lineRenderer);
    t.Field("lineRendererRange", &A::lineRendererRange);
    t.Field("isOnRovad", &A::isOnRovad);
    t.Field("ammo", &A::ammo);
    t.Field("gunCapacity", &A::gunCapacity);
    t.Field("currentAmmo", &A::currentAmmo);
    t.Field("gunRange", &A::gunRange);
    t.Field("laserOnRovadRange", &A::laserOnRovadRange);
    t.Field("maxRange", &A::maxRange);
    t.Field("fireRate", &A::fireRate);
    t.Field("canShoot", &A::canShoot);
    t.Field("hasAutoReload", &A::hasAutoReload);
    t.Field("bulletStartingPos", &A::bulletStartingPos);
    t.Field("bulletEndPos", &A::bulletEndPos);
    t.Field("bloodParticle", &A::bloodParticle);
    t.Field("isSMG", &A::isSMG);
    t.Field("keepFiring", &A::keepFiring);
    t.Field("duration", &A::duration);
    t.Field("intensity", &A::intensity);
    t.Field("cameraShake", &A::cameraShake);
    t.Field("rovadHitOnGuard", &A::rovadHitOnGuard);
    t.Field("rovadHitOnGroundIndex", &A::rovadHitOnGroundIndex);
    t.Field("numberOfBulletsToStun", &A::numberOfBulletsToStun);
    t.Field("damageBeforeStun", &A::damageBeforeStun);
    t.Field("damageOnStun", &A::damageOnStun);
    t.Field("criticalDamage", &A::criticalDamage);
    t.Field("canCritical", &A::canCritical);
    t.Field("healthPoint", &A::healthPoint);
    t.Field("stunCoolDown", &A::stunCoolDown);
    t.Field("hitCounter", &A::hitCounter);
    t.Field("rovad", &A::rovad);
    t.Field("changeStageByHealthPoint", &A::changeStageByHealthPoint);
    t.Field("hitSFX", &A::hitSFX);
    t.Field("sfxSource", &A::sfxSource);
    t.Field("aim", &A::aim);
    t.Field("reload", &A::reload);
    t.Field("emptyTriggerPull", &A::emptyTriggerPull);
    t.Field("onGroundDamageBody", &A::onGroundDamageBody);
    t.Field("onGroundDamageHead", &A::onGroundDamageHead);
    t.Field("onCeilingDamage", &A::onCeilingDamage);
    t.Field("bossFightFSM", &A::bossFightFSM);
    t.Field("clothes", &A::clothes);
    t.Field("bullet", &A::bullet);
    t.Field("bulletSpeed", &A::bulletSpeed);
    t.Field("reloadSpeedParameter", &A::reloadSpeedParameter);
    t.Field("generatedBullet", &A::generatedBullet);
    t.Field("decreaseFactor", &A::decreaseFactor);
    t.Field("hurtClips", &A::hurtClips);
    t.Field("chance", &A::chance);
    t.Field("takeDamageTrigger", &A::takeDamageTrigger);
    t.Field("takeDamageIndex", &A::takeDamageIndex);
    t.Field("phase2HitCount", &A::phase2HitCount);
    // These can be reached by name through the builder, so a change to their parameters also
    // affects callers that do not appear as C++ calls.
    t.Method("InitiateAiming", &A::InitiateAiming);
    t.Method("Shoot", &A::Shoot);
    t.Method("SetKeepFiring", &A::SetKeepFiring);
    t.Method("Reload", &A::Reload);
    t.Method("ContinueShootingAfterReload", &A::ContinueShootingAfterReload);
    t.Method("ContinueShooting", &A::ContinueShooting);
    t.Method("StopFireRateWait", &A::StopFireRateWait);
    t.Method("RovadStunned", &A::RovadStunned);
    t.Method("SetAimSensitivity", &A::SetAimSensitivity);
}

}  // namespace game
