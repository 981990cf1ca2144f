#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "game/core/OnceWarnings.h"

namespace engine {
class Prefab;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class AimController;

// Drops an ammunition pick-up into the boss arena some random time after
// the boss-fight gun's pool runs dry, at a random x over one of the two
// floors. The next drop comes only once this one was taken and the pool is
// empty again.
class AmmoSpawner : public engine::Component {
public:
    // The pick-up (it carries a SpawnedAmmoController and a body).
    engine::AssetRef<engine::Prefab> ammo;
    // The drop's x is drawn in this range.
    float xAxisRangeFrom = -5;
    float xAxisRangeTo = 5;
    // The drop starts at one of these heights, half each.
    float startingY1 = 10;
    float startingY2 = 3;
    // The pick-up's starting velocity.
    engine::Vector2 velocity{0, -2};
    // Seconds from the empty pool to the drop, drawn in this range.
    float randomTimeFrom = 2;
    float randomTimeTo = 5;
    bool hasSpawned = false;
    bool startCounting = false;
    float timer = 0;
    // The gun on the same object.
    engine::Ref<AimController> aim;

    void OnCreated() override;
    void OnFrame() override;

    static void Describe(engine::TypeBuilder<AmmoSpawner>& t);

private:
    void Drop();

    OnceWarnings warnings_;
};

}  // namespace game
