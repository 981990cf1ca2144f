#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
class Routine;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class AmmoSpawner;

// The ammunition pick-up the spawner drops into the boss arena. It stops on
// the floor; a tap takes it when the hero stands close and it is not rising.
class SpawnedAmmoController : public engine::Component {
public:
    // The spawner that dropped it.
    engine::Ref<AmmoSpawner> ammoSpawner;
    // Bullets it gives, drawn in [minAmmo, maxAmmo) when created.
    int ammo = 0;
    int minAmmo = 5;
    int maxAmmo = 10;
    // How close, in x, the hero must stand to take it.
    float distanceToZedid = 3;

    // Bound to a tap on the pick-up.
    void PickUpAmmo();

    void OnCreated() override;
    void OnTriggerEnter(engine::Collider& other) override;

    static void Describe(engine::TypeBuilder<SpawnedAmmoController>& t);

private:
    engine::Routine GoneAfterSound(float seconds);

    bool taken_ = false;
};

}  // namespace game
