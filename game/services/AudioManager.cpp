/*
 * Keeps a single manager per world: the first one created registers itself in world-local storage
 * and survives scene loads, and a later one destroys its own object.
 */
#include "game/services/AudioManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {

AudioManager* AudioManager::GetInstance() {
    engine::World* world = engine::World::Current();
    return world ? world->Local<Instance>().manager.get() : nullptr;
}

void AudioManager::OnCreated() {
    Instance& instance = engine::World::Current()->Local<Instance>();
    // Returning before the registration below keeps the first manager in place; the same manager
    // passing here again is not treated as a duplicate.
    if (AudioManager* first = instance.manager.get(); first && first != this) {
        engine::Destroy(gameObject());
        return;
    }
    instance.manager = this;
    engine::KeepAcrossLoads(gameObject());
}

void AudioManager::Describe(engine::TypeBuilder<AudioManager>& t) {
    t.Base<engine::Component>();
    t.Field("GameSFX", &AudioManager::GameSFX);
    t.Field("GameMusic", &AudioManager::GameMusic);
}

}  // namespace game
