/*
 * Marks the object to survive scene loads, then polls the active scene's name each frame, so the
 * removal needs no scene-load listener.
 */
#include "game/services/DontDestroyAudio.h"

#include "engine/assets/SceneSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {

void DontDestroyAudio::OnCreated() { engine::KeepAcrossLoads(gameObject()); }

void DontDestroyAudio::OnFrame() {
    // The flag is tested first, so while it is off the name is not compared and the object stays.
    if (destroyOnSceneLoaded && engine::SceneManager::GetActiveScene().name == sceneName)
        engine::Destroy(gameObject());
}

void DontDestroyAudio::Describe(engine::TypeBuilder<DontDestroyAudio>& t) {
    t.Base<engine::Component>();
    t.Field("destroyOnSceneLoaded", &DontDestroyAudio::destroyOnSceneLoaded);
    t.Field("sceneName", &DontDestroyAudio::sceneName);
}

}  // namespace game
