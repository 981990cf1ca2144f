/*
 * Keeps one looping-scene sound object alive across scene loads and removes it by the name of the
 * active scene, checked every frame. The main menu removes it at once, the named scene fades it
 * first, and other scenes leave it alone.
 */
#include "game/story/mansion/SirenAudioDontDestroy.h"

#include "engine/assets/SceneSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/player/SceneInitializer.h"

namespace game {

void SirenAudioDontDestroy::OnCreated() {
    for (SirenAudioDontDestroy* other : engine::FindAll<SirenAudioDontDestroy>())
        if (other != this) {
            // The newcomer removes itself, so the sound already playing is not interrupted.
            engine::Destroy(gameObject());
            return;
        }
    engine::KeepAcrossLoads(gameObject());
}

void SirenAudioDontDestroy::OnFrame() {
    const std::string scene = engine::SceneManager::GetActiveScene().name;
    if (scene == SceneInitializer::kMainMenuScene) {
        engine::Destroy(gameObject());
        return;
    }
    if (scene != sceneNameToDestroy) return;
    auto* sound = gameObject().GetComponent<engine::AudioSource>();
    // From volume 1 the fade lasts about 10 seconds; with no audio source, or a volume already at
    // zero, the object goes straight away.
    if (sound && sound->volume > 0) {
        sound->volume -= kFadePerSecond * engine::Time::deltaTime();
        return;
    }
    engine::Destroy(gameObject());
}

void SirenAudioDontDestroy::Describe(engine::TypeBuilder<SirenAudioDontDestroy>& t) {
    t.Base<engine::Component>();
    t.Field("sceneNameToDestroy", &SirenAudioDontDestroy::sceneNameToDestroy);
}

}  // namespace game
