#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

// A scene component whose two operations, bound to authored controls, save
// and go to a named scene, or go to the scene the game was saved in.
class SaveAndLoadNextScene : public engine::Component {
public:
    // Seconds between the start of the fade-out and the saved scene's load.
    static constexpr float kFadeOutSeconds = 2;

    // The scene SaveAndLoad saves and goes to.
    std::string nextSceneName;

    // Makes nextSceneName the saved scene (respawn point 0, facing right),
    // saves and loads it. A failed save is logged by the save file and the
    // scene still loads from the game state in memory.
    void SaveAndLoad();
    // Loads GameData.CurrentSceneName: after a fade-out of 2 s when the
    // scene has a simple fader, at once without one.
    void LoadCurrentSavedScene();

    static void Describe(engine::TypeBuilder<SaveAndLoadNextScene>& t);
};

}  // namespace game
