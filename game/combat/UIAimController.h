#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class GameObject;
class Text;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class AimController;
class PlayerAimController;

// The aiming panel of the HUD: Shoot, UnAim and Reload buttons and the
// bullet counts ("pool / loaded"). The aim button shows it and links the gun
// it drives: the pistol, or the boss-fight gun. The pistol takes precedence
// whenever both are linked. The panel hides itself once the linked gun's
// hero has stopped aiming.
class UIAimController : public engine::Component {
public:
    // The pistol.
    engine::Ref<PlayerAimController> aimController;
    // The boss-fight gun.
    engine::Ref<AimController> aimController2;
    // Objects of the panel; only Reload's button is used.
    engine::Ref<engine::GameObject> Back;
    engine::Ref<engine::GameObject> Reload;
    engine::Ref<engine::GameObject> Bullet;
    // The counts label (laid out right to left).
    engine::Ref<engine::Text> bulletsText;

    // Shoots the linked gun when its canShoot is set.
    void Shoot();
    // Turns aiming off and hides the panel when the linked gun's canShoot is set.
    void UnAim();
    // Reloads the linked gun when it is not full and its canShoot is set.
    void ReloadGun();

    void OnFrame() override;
    void OnAfterFrame() override;

    static void Describe(engine::TypeBuilder<UIAimController>& t);

private:
    // The animator of the hero holding the linked gun; null when none.
    engine::Animator* AimingAnimator();
    // Capacity and canShoot of the linked gun (the pistol first).
    bool HasGun() const;
    int LinkedCapacity();
    bool LinkedCanShoot();

    bool warnedText_ = false;
};

}  // namespace game
