/*
 * Steps from the active scene to the next build index, checking the range before it asks for the
 * load.
 */
#include "game/services/LoadSceneSignal.h"

#include "engine/assets/SceneSystem.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {

void LoadSceneSignal::LoadScene() {
    const engine::SceneInfo active = engine::SceneManager::GetActiveScene();
    const int next = active.buildIndex + 1;
    // An index of -1 would otherwise give 0 and load the first scene. With five scenes, index 4
    // gives 5, which is refused.
    if (active.buildIndex < 0 || next >= engine::SceneManager::sceneCountInBuildSettings()) {
        engine::Log::Warning("LoadSceneSignal: no scene after \"", active.name, "\" in the build list");
        return;
    }
    engine::SceneManager::LoadScene(next);
}

void LoadSceneSignal::Describe(engine::TypeBuilder<LoadSceneSignal>& t) {
    t.Base<engine::Component>();
    t.Method("LoadScene", &LoadSceneSignal::LoadScene);
}

}  // namespace game
