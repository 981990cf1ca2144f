/*
 * Carries one ammunition drop from its random size to its removal. Creation draws the count,
 * touching the floor stops the fall, and PickUpAmmo tests its conditions before it credits the
 * bullets and frees the spawner for another drop. The collider and the visible child are switched
 * off at once, but the object stays active until a routine has waited out the sound.
 */
#include "game/combat/SpawnedAmmoController.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/task/Routine.h"
#include "game/combat/AimController.h"
#include "game/combat/AmmoSpawner.h"
#include "game/core/GameData.h"
#include "game/player/PlayerController.h"

namespace game {

// The defaults 5 and 10 give 5 to 9 bullets; a count set beforehand is overwritten.
void SpawnedAmmoController::OnCreated() { ammo = engine::Random::RangeI(minAmmo, maxAmmo); }

void SpawnedAmmoController::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().name != "GroundFloor") return;
    if (auto* body = gameObject().GetComponent<engine::Body2D>()) body->velocity = {0, 0};
}

void SpawnedAmmoController::PickUpAmmo() {
    if (taken_) return;
    PlayerController* hero = engine::FindFirst<PlayerController>();
    if (!hero) return;
    // Height is ignored. With the default 3, a hero at x 10 reaches a drop at 12.5 but not one at
    // 13.5.
    if (std::fabs(hero->transform().position().x - transform().position().x) > distanceToZedid) return;
    auto* body = gameObject().GetComponent<engine::Body2D>();
    if (body && body->velocity.y > 0) return;
    // Set after the refusals, so a tap made too early or too far away can be repeated, while a
    // second tap during the sound pays nothing.
    taken_ = true;
    AmmoSpawner* spawner = ammoSpawner.get();
    // The bullets go to the pool, in the gun's copy and in the saved state
    // alike, so that the gun's next write keeps them.
    if (AimController* gun = spawner ? spawner->aim.get() : nullptr) gun->ammo += ammo;
    GameData::GetInstance()->zedidGun.numberOfMagazines += ammo;
    if (spawner) spawner->hasSpawned = false;
    else engine::Log::Warning(gameObject().name, ": a pick-up without its spawner; the next drop will not come");
    if (auto* box = gameObject().GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
    // Hides the look alone, since this object must stay active for its sound and routine.
    if (engine::Transform* look = transform().GetChild(0)) look->gameObject().SetActive(false);
    float length = 0;
    if (auto* sound = gameObject().GetComponent<engine::AudioSource>()) {
        sound->Play();
        // Without a source or a clip the length stays 0 and there is no sound to wait for.
        if (const engine::AudioClip* clip = sound->clip.get()) length = clip->length();
    }
    StartRoutine(GoneAfterSound(length));
}

engine::Routine SpawnedAmmoController::GoneAfterSound(float seconds) {
    co_await engine::WaitSeconds(seconds);
    gameObject().SetActive(false);
}

void SpawnedAmmoController::Describe(engine::TypeBuilder<SpawnedAmmoController>& t) {
    using S = SpawnedAmmoController;
    t.Base<engine::Component>();
    t.Field("ammoSpawner", &S::ammoSpawner);
    t.Field("ammo", &S::ammo);
    t.Field("minAmmo", &S::minAmmo);
    t.Field("maxAmmo", &S::maxAmmo);
    t.Field("distanceToZedid", &S::distanceToZedid);
    t.Method("PickUpAmmo", &S::PickUpAmmo);
}

}  // namespace game
