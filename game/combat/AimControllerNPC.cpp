#include "game/combat/AimControllerNPC.h"

#include "engine/anim/Animator.h"
#include "engine/anim/IkSolver2D.h"
#include "engine/assets/Instantiate.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics2D.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "game/combat/GunRules.h"
#include "game/combat/RovadController.h"
#include "game/core/GameData.h"
#include "game/core/GameEventManager.h"
#include "game/player/PlayAsNPCController.h"

namespace game {
namespace {

// Half the cone of a shot: each shot turns the barrel by this, up or down.
constexpr float kSpreadDegrees = 0.1f;
// Length of a shot's ray in world units.
constexpr float kShotRange = 100;
// Her reload ends when her "Reload" state exits, which her animator reaches
// within a second or two; past this bound the state hook is taken as missing.
constexpr double kReloadBoundSeconds = 10;
// The drag turns each world unit of pointer travel into this much travel of the target along x.
constexpr float kDragFactor = 5;

}  // namespace

engine::Vector3 AimControllerNPC::BarrelDirection() const {
    if (!gunTip || !gunLength) return {};
    return (gunLength->position() - gunTip->position()).normalized();
}

void AimControllerNPC::OnCreated() {
    if (!player) player = gameObject().GetComponentInParent<PlayAsNPCController>();
    if (!player) player = engine::FindFirst<PlayAsNPCController>();
    if (!anim)
        if (PlayAsNPCController* npc = player.get()) anim = npc->anim;
    gunDirectionVector = BarrelDirection();
    if (engine::AudioSource* source = fireSFXSource.get()) source->clip = fireSFX;
    currentAimPosition = defaultAimPosition;
    defaultX = currentAimPosition.x;
}

bool AimControllerNPC::Aiming() {
    engine::Animator* animator = anim.get();
    return animator && animator->GetBool("Aim");
}

bool AimControllerNPC::PointerWorldY(float& y) {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) {
        if (!warnedCamera_) engine::Log::Warning(gameObject().name, ": no main camera; the aim cannot be dragged");
        warnedCamera_ = true;
        return false;
    }
    y = camera->ScreenToWorldPoint(engine::Input::PointerPosition()).y;
    return true;
}

void AimControllerNPC::SetSolverWeight(float weight) { SetArmWeight(aimIK, weight, warnedSolver_, gameObject().name); }

void AimControllerNPC::PutTarget(const engine::Vector3& at) {
    if (engine::Transform* target = ikTarget.get()) target->SetPosition(at);
}

void AimControllerNPC::Aim() {
    if (Aiming()) return;
    GameEventManager::OnIsOnCanvas();
    GameEventManager::OnCommonCanvasDisable();
    if (PlayAsNPCController* npc = player.get()) npc->Aim();
    currentAimPosition = defaultAimPosition;
    defaultX = currentAimPosition.x;
    clicked = true;
    SetSolverWeight(1);
    PointerWorldY(clickedY);
    PutTarget(currentAimPosition);
}

void AimControllerNPC::UnAim() {
    if (!Aiming()) return;
    GameEventManager::OnIsOffCanvas();
    GameEventManager::OnCommonCanvasEnable();
    anim->SetBool("Aim", false);
    clicked = false;
    currentAimPosition = defaultAimPosition;
    defaultX = currentAimPosition.x;
    PutTarget(currentAimPosition);
    SetSolverWeight(0);
    isOnRovad = false;
}

void AimControllerNPC::OnFrame() {
    // Only from the free game: during a dialogue or another modal screen the
    // button would raise aiming, and UnAim would then clear that screen's modal state.
    if (engine::Input::ButtonPressed(1) && !GameData::GetInstance()->isOnCanvas) Aim();
    if (Aiming() && !isFiring) DragStep();
    ShowFiring();
}

void AimControllerNPC::DragStep() {
    if (!engine::Input::ButtonHeld(0)) {
        if (clicked) defaultX = currentAimPosition.x;
        clicked = false;
        return;
    }
    float y = 0;
    if (!PointerWorldY(y)) return;
    if (!clicked) {
        clicked = true;
        SetSolverWeight(1);
        clickedY = y;
        PutTarget(currentAimPosition);
    }
    deltaY = y - clickedY;
    currentAimPosition = {defaultX - kDragFactor * deltaY, dragHeight, 0};
    PutTarget(currentAimPosition);
}

void AimControllerNPC::ShowFiring() {
    if (engine::Animator* animator = anim.get()) animator->SetBool("isFiring", isFiring);
    if (engine::GameObject* flash = muzzle.get()) flash->SetActive(isFiring);
    engine::AudioSource* source = fireSFXSource.get();
    if (!source) return;
    if (isFiring && !source->isPlaying()) source->Play();
    else if (!isFiring && source->isPlaying()) source->Stop();
}

void AimControllerNPC::OnAfterFrame() {
    if (!Aiming()) return;
    isOnRovad = false;
    engine::Transform* tip = gunTip.get();
    if (!tip) return;
    const engine::RaycastHit2D hit = engine::Physics2D::Raycast(tip->position(), BarrelDirection(),
                                                                static_cast<float>(maxRange),
                                                                engine::LayerMask::Everything());
    if (!hit || hit.distance > static_cast<float>(rovadRange)) return;
    isOnRovad = hit.collider->transform().root().gameObject().GetComponent<RovadController>() != nullptr;
}

void AimControllerNPC::Shoot() {
    if (isFiring) return;
    // Set before the routine starts: its first steps run inside this call,
    // and an empty gun ends it there and clears the flag again.
    isFiring = true;
    // Fire released during a reload leaves the routine finishing that
    // reload; pressed again before it ends, that routine fires on, so two
    // never run side by side at twice the rate.
    if (shotRunning_) return;
    shot_ = StartRoutine(ShotRoutine());
}

void AimControllerNPC::StopShoot() {
    if (!isFiring) return;
    isFiring = false;
    if (!isReloading) StopRoutine(shot_);
}

engine::Routine AimControllerNPC::ShotRoutine() {
    // Cleared however the routine ends: run out, stopped, or its object gone.
    struct Running {
        bool& flag;
        explicit Running(bool& f) : flag(f) { flag = true; }
        ~Running() { flag = false; }
    } running{shotRunning_};
    for (;;) {
        if (currentAmmo <= 0) {
            // Nothing left to fire: the muzzle and the fire loop stop with the shots.
            isFiring = false;
            co_return;
        }
        --currentAmmo;
        FireOneShot();
        if (currentAmmo == 0 && numberOfMagazines >= 1) {
            isReloading = true;
            if (engine::Animator* animator = anim.get()) animator->SetTrigger("Reload");
            const double bound = engine::Time::timeAsDouble() + kReloadBoundSeconds;
            co_await engine::WaitUntil([this, bound] {
                return !isReloading || engine::Time::timeAsDouble() >= bound;
            });
            if (isReloading) {
                if (!warnedReload_)
                    engine::Log::Warning(gameObject().name, ": her reload did not end within ", kReloadBoundSeconds,
                                         " s (no \"Reload\" state hook?); the gun is loaded anyway");
                warnedReload_ = true;
                isReloading = false;
            }
            --numberOfMagazines;
            currentAmmo = gunCapacity;
            if (!isFiring) co_return;
        }
        co_await engine::WaitSeconds(SecondsBetweenShots(fireRate, warnedFireRate_, gameObject().name));
    }
}

void AimControllerNPC::FireOneShot() {
    gunDirectionVector = BarrelDirection();
    const float turn = engine::Random::value() < 0.5f ? kSpreadDegrees : -kSpreadDegrees;
    const engine::Vector3 direction = engine::Quaternion::AngleAxis(turn, {0, 0, 1}) * gunDirectionVector;
    engine::Transform* tip = gunTip.get();
    if (!tip) return;
    const engine::RaycastHit2D hit =
        engine::Physics2D::Raycast(tip->position(), direction, kShotRange, engine::LayerMask::Everything());
    if (!hit) return;
    if (const engine::Prefab* blood = bloodVFX.get()) {
        if (engine::GameObject* effect =
                engine::Instantiate(*blood, {hit.point.x, hit.point.y, 0}, engine::Quaternion::identity()))
            effect->SetActive(true);
    } else {
        if (!warnedBlood_) engine::Log::Warning(gameObject().name, ": the companion's gun has no blood effect (bloodVFX)");
        warnedBlood_ = true;
    }
    engine::Log::Debug(hit.collider->gameObject().name);
}

void AimControllerNPC::Describe(engine::TypeBuilder<AimControllerNPC>& t) {
    t.Base<engine::Component>();
    using A = AimControllerNPC;
    t.Field("aimIK", &A::aimIK);
    t.Field("ikTarget", &A::ikTarget);
    t.Field("defaultAimPosition", &A::defaultAimPosition);
    t.Field("currentAimPosition", &A::currentAimPosition);
    t.Field("gunTip", &A::gunTip);
    t.Field("gunLength", &A::gunLength);
    t.Field("maxRange", &A::maxRange);
    t.Field("rovadRange", &A::rovadRange);
    t.Field("isOnRovad", &A::isOnRovad);
    t.Field("gunDirectionVector", &A::gunDirectionVector);
    t.Field("fireRate", &A::fireRate);
    t.Field("gunCapacity", &A::gunCapacity);
    t.Field("numberOfMagazines", &A::numberOfMagazines);
    t.Field("currentAmmo", &A::currentAmmo);
    t.Field("gunRange", &A::gunRange);
    t.Field("isReloading", &A::isReloading);
    t.Field("isFiring", &A::isFiring);
    t.Field("bloodVFX", &A::bloodVFX);
    t.Field("muzzle", &A::muzzle);
    t.Field("anim", &A::anim);
    t.Field("fireSFX", &A::fireSFX);
    t.Field("fireSFXSource", &A::fireSFXSource);
    t.Field("player", &A::player);
    t.Field("clicked", &A::clicked);
    t.Field("clickedY", &A::clickedY);
    t.Field("deltaY", &A::deltaY);
    t.Field("defaultX", &A::defaultX);
    t.Field("dragHeight", &A::dragHeight);
    t.Method("Aim", &A::Aim);
    t.Method("UnAim", &A::UnAim);
    t.Method("Shoot", &A::Shoot);
    t.Method("StopShoot", &A::StopShoot);
}

}  // namespace game
