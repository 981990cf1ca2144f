#pragma once

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class CameraController;
class PlayerAimController;

// A fixed ammunition pick-up for the pistol: while offering is on and both
// saved counts are spent, the pick-up object shows; a tap on it (a pointer
// event bound to PickUpBullets with the authored count) gives the bullets.
// The bullets go to the pool, in the pistol's copy and in the saved state
// alike, and the player loads them with a reload: so a shot or a reload,
// which write the pistol's copy back, keep them.
class StaticAmmoSpawner : public engine::Component {
public:
    // The pick-up object.
    engine::Ref<engine::GameObject> ammo;
    // Layers whose colliders take pointer events on the follow camera.
    engine::LayerMask layer;
    // The pistol, found when created.
    engine::Ref<PlayerAimController> aim;
    // Offering is on.
    bool start = false;
    // The follow camera, found when created.
    engine::Ref<CameraController> cameraController;

    void StartSpawning() { start = true; }
    void StopSpawning() { start = false; }
    // Gives `qty` bullets to the pool and hides the pick-up; ignored while a
    // modal screen is up.
    void PickUpBullets(int qty);

    void OnCreated() override;
    void OnFrame() override;

    static void Describe(engine::TypeBuilder<StaticAmmoSpawner>& t);
};

}  // namespace game
