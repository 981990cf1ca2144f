#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "game/combat/AimController.h"
#include "tests/game/combat/BossTestWorld.h"

// The boss arena of the boss tests with the real boss-fight gun in place of
// the stand-in: the hero's gun shoots from a muzzle three units left of
// Rovad, level with his body (y 1) or his head (y 2), and every authored
// number is one a test can tell apart from the others.
namespace boss_gun_test {

class GunWorld : public boss_test::BossWorld {
public:
    explicit GunWorld(double frameTime = 1.0 / 60.0) : BossWorld(frameTime) {
        gun = engine::GameObject::Create("Gun")->AddComponent<game::AimController>();
        gun->whatIsShootable = engine::LayerMask::Everything();
        gun->gunRange = 20;
        gun->laserOnRovadRange = 5;
        gun->healthPoint = 100;
        gun->changeStageByHealthPoint = {-100};
        gun->numberOfBulletsToStun = 5;
        gun->damageBeforeStun = 7;
        gun->damageOnStun = 3;
        gun->criticalDamage = 11;
        gun->onGroundDamageBody = 2;
        gun->onGroundDamageHead = 4;
        gun->onCeilingDamage = 5;
        gun->fireRate = 4;
        gun->gunCapacity = 10;
        gun->currentAmmo = 10;
        gun->ammo = 20;
        muzzle = &Marker("Muzzle", {3, 1, 0})->transform();
        along = &Marker("Along", {4, 1, 0})->transform();
        gun->bulletStartingPos = muzzle;
        gun->bulletEndPos = along;
        gun->fromLaser = muzzle;
        gun->endLaser = along;
        guard = engine::GameObject::Create("Guard Sound")->AddComponent<engine::AudioSource>();
        gun->sfxSource = guard;
        Arena({0, 0, 0}, {6, 0, 0}, false);
        gun->player = hero;
        head = engine::GameObject::Create("Head");
        head->transform().SetParent(&rovad->transform());
        head->transform().SetLocalPosition({0, 2.45f, 0});
        auto* box = head->AddComponent<engine::BoxCollider>();
        box->isTrigger = true;
        box->size = {0.6f, 0.4f};
        Step();
    }
    // Aims the next shot at Rovad's body or head, or over him.
    void AimAt(float y) {
        muzzle->SetPosition({3, y, 0});
        along->SetPosition({4, y, 0});
    }
    // One shot, with the gun ready to fire at once.
    void ShootNow() {
        gun->canShoot = true;
        gun->Shoot();
    }

    game::AimController* gun = nullptr;
    engine::Transform* muzzle = nullptr;
    engine::Transform* along = nullptr;
    engine::GameObject* head = nullptr;
    engine::AudioSource* guard = nullptr;
};

}  // namespace boss_gun_test
