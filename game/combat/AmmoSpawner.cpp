/*
 * Waits for the gun's ammunition to reach zero, counts down a random delay and then creates one
 * falling pick-up. Each frame either starts the countdown, advances it or does nothing, with
 * startCounting and hasSpawned as the state between frames. A countdown, once begun, runs to its
 * drop even if the gun is loaded meanwhile. Nothing in this class clears hasSpawned, and until it
 * is cleared no new countdown starts.
 */
#include "game/combat/AmmoSpawner.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Body2D.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/combat/AimController.h"
#include "game/combat/SpawnedAmmoController.h"

namespace game {

void AmmoSpawner::OnCreated() {
    if (!aim) aim = gameObject().GetComponent<AimController>();
    if (!aim) warnings_.Warn("gun", gameObject().name, ": no boss-fight gun beside the ammunition spawner");
}

void AmmoSpawner::OnFrame() {
    AimController* gun = aim.get();
    if (!gun) return;
    if (gun->ammo == 0 && !startCounting && !hasSpawned) {
        startCounting = true;
        timer = engine::Random::RangeF(randomTimeFrom, randomTimeTo);
    }
    if (!startCounting) return;
    // The timer is tested again after the subtraction, so the drop falls in the frame that uses it
    // up: 0.01 left and a 0.02 second frame drops now. A drawn delay of zero drops at once.
    if (timer > 0) timer -= engine::Time::deltaTime();
    if (timer > 0) return;
    startCounting = false;
    timer = 0;
    Drop();
}

void AmmoSpawner::Drop() {
    // Set before anything can fail, so a missing template costs one attempt and does not restart
    // the countdown every time.
    hasSpawned = true;
    const float y = engine::Random::value() <= 0.5f ? startingY2 : startingY1;
    const float x = engine::Random::RangeF(xAxisRangeFrom, xAxisRangeTo);
    const engine::Prefab* pickUp = ammo.get();
    if (!pickUp) {
        warnings_.Warn("template", gameObject().name, ": no ammunition pick-up template (ammo); nothing drops");
        return;
    }
    engine::GameObject* drop = engine::Instantiate(*pickUp, {x, y, 0}, engine::Quaternion::identity());
    if (!drop) return;
    // Gives the pick-up its way back to this spawner, whose hasSpawned holds off the next drop.
    if (auto* controller = drop->GetComponent<SpawnedAmmoController>()) controller->ammoSpawner = this;
    else warnings_.Warn("pick-up", gameObject().name, ": the pick-up template has no SpawnedAmmoController");
    if (auto* body = drop->GetComponent<engine::Body2D>()) body->velocity = velocity;
}

void AmmoSpawner::Describe(engine::TypeBuilder<AmmoSpawner>& t) {
    using A = AmmoSpawner;
    t.Base<engine::Component>();
    t.Field("ammo", &A::ammo);
    t.Field("xAxisRangeFrom", &A::xAxisRangeFrom);
    t.Field("xAxisRangeTo", &A::xAxisRangeTo);
    t.Field("startingY1", &A::startingY1);
    t.Field("startingY2", &A::startingY2);
    t.Field("velocity", &A::velocity);
    t.Field("randomTimeFrom", &A::randomTimeFrom);
    t.Field("randomTimeTo", &A::randomTimeTo);
    t.Field("hasSpawned", &A::hasSpawned);
    t.Field("startCounting", &A::startCounting);
    t.Field("timer", &A::timer);
    t.Field("aim", &A::aim);
}

}  // namespace game
