/*
 * Picks the next scene from a stored setting as soon as it is created, counting from the active
 * scene's build index, so the order of the build list matters.
 */
#include "game/frontend/InBetweenScene.h"

#include "engine/assets/SceneSystem.h"
#include "engine/platform/SettingsStore.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {

using namespace engine;

void InBetweenScene::Describe(TypeBuilder<InBetweenScene>& t) { t.Base<Component>(); }

void InBetweenScene::OnCreated() {
    const int here = SceneManager::GetActiveScene().buildIndex;
    if (SettingsStore::HasKey(kAgreedKey)) {
        // From build index 0, a stored 0 loads scene 1 and any other value loads scene 2.
        SceneManager::LoadScene(here + (SettingsStore::GetInt(kAgreedKey) != 0 ? 2 : 1));
        return;
    }
    SettingsStore::SetInt(kAgreedKey, 0);
    SceneManager::LoadScene(here + 1);
}

}  // namespace game
