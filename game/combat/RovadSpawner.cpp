/*
 * Runs a one-time chain: the hero's entry creates the chaser and starts the zone's sound, the
 * object is destroyed when that sound has had time to finish, and its destruction starts the chase
 * music.
 */
#include "game/combat/RovadSpawner.h"

#include "engine/assets/Instantiate.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/player/PlayerController.h"

namespace game {

void RovadSpawner::OnTriggerEnter(engine::Collider& other) {
    // The object outlives the spawn by the length of its sound, so the flag blocks a second entry
    // during that time.
    if (spawned_ || !other.gameObject().GetComponent<PlayerController>()) return;
    const engine::Prefab* rovad = rovadTemplate.get();
    const engine::Transform* at = spawnLocation.get();
    // Returning before spawned_ is set leaves the zone armed, so a later entry tries again.
    if (!rovad || !at) {
        warnings_.Warn("template", "RovadSpawner on ", gameObject().name, ": no rovadTemplate or spawnLocation");
        return;
    }
    spawned_ = true;
    engine::Instantiate(*rovad, at->position(), engine::Quaternion::identity());
    float soundLength = 0;
    if (engine::AudioSource* own = gameObject().GetComponent<engine::AudioSource>()) {
        own->Play();
        if (const engine::AudioClip* clip = own->clip.get()) soundLength = clip->length();
    }
    // The sound plays from this same object, so a 3-second clip delays the destruction by 3
    // seconds. With no source or clip the delay is 0.
    engine::Destroy(&gameObject(), soundLength);
}

void RovadSpawner::OnDestroy() {
    // A scene being unloaded takes the music's object down too: nothing to start then.
    if (engine::AudioSource* music = chaseSFX.get(); music && music->isActiveAndEnabled()) music->Play();
}

void RovadSpawner::Describe(engine::TypeBuilder<RovadSpawner>& t) {
    using S = RovadSpawner;
    t.Base<engine::Component>();
    t.Field("spawnLocation", &S::spawnLocation);
    t.Field("rovadTemplate", &S::rovadTemplate);
    t.Field("chaseSFX", &S::chaseSFX);
}

}  // namespace game
