/*
 * Shows a pick-up once the saved counts run out and pays it out on a tap. OnCreated finds the
 * pistol and lets the follow camera deliver pointer events; OnFrame can show the object but does
 * not hide it, which is left to PickUpBullets. A positive payment makes the pool non-zero, so the
 * next frame does not show the object again.
 */
#include "game/combat/StaticAmmoSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "engine/physics/PhysicsPointerRaycaster.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/combat/PlayerAimController.h"
#include "game/core/GameData.h"
#include "game/player/CameraController.h"
#include "game/player/PlayerSoundsController.h"

namespace game {

void StaticAmmoSpawner::OnCreated() {
    aim = engine::FindFirst<PlayerAimController>();
    cameraController = engine::FindFirst<CameraController>();
    CameraController* camera = cameraController.get();
    if (!camera) {
        engine::Log::Warning(gameObject().name, ": no follow camera; the ammunition pick-up cannot be tapped");
        return;
    }
    // A raycaster already on the camera keeps its own mask; `layer` applies just to one added
    // here.
    if (camera->gameObject().GetComponent<engine::PhysicsPointerRaycaster>()) return;
    auto* raycaster = camera->gameObject().AddComponent<engine::PhysicsPointerRaycaster>();
    raycaster->SetEnabled(true);
    raycaster->eventMask = layer;
}

void StaticAmmoSpawner::OnFrame() {
    if (!start) return;
    const Gun& counts = GameData::GetInstance()->zedidGun;
    // Both must be zero: with 0 loaded and 3 in the pool a reload is still possible, so nothing is
    // offered.
    if (counts.numberOfBullets == 0 && counts.numberOfMagazines == 0)
        if (engine::GameObject* pickUp = ammo.get()) pickUp->SetActive(true);
}

void StaticAmmoSpawner::PickUpBullets(int qty) {
    GameData* data = GameData::GetInstance();
    if (data->isOnCanvas) return;
    // A negative count would take bullets out of the pool. Zero passes and still hides the
    // pick-up.
    if (qty < 0) {
        engine::Log::Warning(gameObject().name, ": a pick-up of ", qty, " bullets is ignored");
        return;
    }
    // The pistol may have come into the scene after the pick-up was created.
    if (!aim) aim = engine::FindFirst<PlayerAimController>();
    // Saved before the pistol is looked at, so the bullets count even when none is found; the
    // sound does need the pistol.
    data->zedidGun.numberOfMagazines += qty;
    if (PlayerAimController* pistol = aim.get()) {
        pistol->magazines += qty;
        if (auto* sounds = pistol->gameObject().GetComponent<PlayerSoundsController>()) sounds->PlayAmmoPickUp();
    }
    if (engine::GameObject* pickUp = ammo.get()) pickUp->SetActive(false);
}

void StaticAmmoSpawner::Describe(engine::TypeBuilder<StaticAmmoSpawner>& t) {
    t.Base<engine::Component>();
    using S = StaticAmmoSpawner;
    t.Field("ammo", &S::ammo);
    t.Field("layer", &S::layer);
    t.Field("aim", &S::aim);
    t.Field("start", &S::start);
    t.Field("cameraController", &S::cameraController);
    t.Method("StartSpawning", &S::StartSpawning);
    t.Method("StopSpawning", &S::StopSpawning);
    t.Method("PickUpBullets", &S::PickUpBullets);
}

}  // namespace game
