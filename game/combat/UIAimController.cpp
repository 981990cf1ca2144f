/*
 * Drives the aiming panel for either of two unrelated gun types. The private helpers choose the
 * gun, so the frame code and the button handlers follow the same precedence. OnFrame closes the
 * panel from the hero's animator and refreshes the label, then OnAfterFrame settles the reload
 * button. Bullet counts come from the saved state, while capacity and canShoot come from the gun
 * itself.
 */
#include "game/combat/UIAimController.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/combat/AimController.h"
#include "game/combat/PlayerAimController.h"
#include "game/core/GameData.h"

namespace game {

engine::Animator* UIAimController::AimingAnimator() {
    // A linked pistol settles the answer even when its animator is null; the other gun is not
    // asked.
    if (PlayerAimController* pistol = aimController.get()) return pistol->playerAnimator.get();
    if (AimController* gun = aimController2.get()) return gun->AimingAnimator();
    return nullptr;
}

bool UIAimController::HasGun() const { return aimController || aimController2; }

int UIAimController::LinkedCapacity() {
    if (PlayerAimController* pistol = aimController.get()) return pistol->gunCapacity;
    const AimController* gun = aimController2.get();
    // The 0 stands for no gun, so callers test HasGun first; otherwise an empty count would look
    // like a full gun.
    return gun ? gun->gunCapacity : 0;
}

bool UIAimController::LinkedCanShoot() {
    if (PlayerAimController* pistol = aimController.get()) return pistol->canShoot;
    const AimController* gun = aimController2.get();
    return gun && gun->canShoot;
}

void UIAimController::OnFrame() {
    // A missing animator leaves the panel open, as it gives no sign that aiming has ended.
    if (HasGun())
        if (engine::Animator* animator = AimingAnimator(); animator && !animator->GetBool("Aim"))
            gameObject().SetActive(false);
    const Gun& counts = GameData::GetInstance()->zedidGun;
    engine::Text* label = bulletsText.get();
    if (!label) {
        // This runs each frame, so the flag keeps the log to one warning.
        if (!warnedText_) engine::Log::Warning(gameObject().name, ": the aiming panel has no counts text");
        warnedText_ = true;
        return;
    }
    // The pool comes first in reading order; the zero-size Persian letter
    // only makes the paragraph right to left.
    label->SetText(std::to_string(counts.numberOfMagazines) + " / <size=0>س</size> " +
                   std::to_string(counts.numberOfBullets));
}

// After every component's frame, so the counts a shot or a reload wrote in
// this frame decide the button.
void UIAimController::OnAfterFrame() {
    engine::GameObject* reloadObject = Reload.get();
    engine::Button* button = reloadObject ? reloadObject->GetComponent<engine::Button>() : nullptr;
    if (!button) return;
    const Gun& counts = GameData::GetInstance()->zedidGun;
    const bool poolLeft = counts.numberOfMagazines != 0;
    // With capacity 8 and 3 in the pool, 5 loaded enables the button and 8 loaded disables it; an
    // empty pool disables it at any load. Without a gun the pool alone decides.
    button->interactable = HasGun() ? counts.numberOfBullets != LinkedCapacity() && poolLeft : poolLeft;
}

void UIAimController::Shoot() {
    if (PlayerAimController* pistol = aimController.get()) {
        // A pistol that cannot shoot ends the call here; the shot does not pass to the other gun.
        if (pistol->canShoot) pistol->Shoot();
    } else if (LinkedCanShoot()) {
        // LinkedCanShoot is false without a gun, so the reference is set here.
        aimController2->Shoot();
    }
}

void UIAimController::UnAim() {
    // While canShoot is off the request is dropped and the panel stays open.
    if (!HasGun() || !LinkedCanShoot()) return;
    if (PlayerAimController* pistol = aimController.get()) pistol->Aim();
    else aimController2->InitiateAiming(true);
    // Hidden now rather than when OnFrame sees the animator's "Aim" drop.
    gameObject().SetActive(false);
}

void UIAimController::ReloadGun() {
    // Fullness is tested again here, but an empty pool is held back through the button's state in
    // OnAfterFrame.
    if (!HasGun() || GameData::GetInstance()->zedidGun.numberOfBullets == LinkedCapacity() || !LinkedCanShoot())
        return;
    if (PlayerAimController* pistol = aimController.get()) pistol->Reload();
    else aimController2->Reload();
}

void UIAimController::Describe(engine::TypeBuilder<UIAimController>& t) {
    t.Base<engine::Component>();
    using U = UIAimController;
    t.Field("aimController", &U::aimController);
    t.Field("aimController2", &U::aimController2);
    t.Field("Back", &U::Back);
    t.Field("Reload", &U::Reload);
    t.Field("Bullet", &U::Bullet);
    t.Field("bulletsText", &U::bulletsText);
    t.Method("Shoot", &U::Shoot);
    t.Method("UnAim", &U::UnAim);
    t.Method("ReloadGun", &U::ReloadGun);
}

}  // namespace game
