#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

// A sound object that survives scene loads, until a named scene is active.
class DontDestroyAudio : public engine::Component {
public:
    // Removes the object once the scene sceneName is the active one.
    bool destroyOnSceneLoaded = false;
    // Name of that scene.
    std::string sceneName;

    void OnCreated() override;
    void OnFrame() override;

    static void Describe(engine::TypeBuilder<DontDestroyAudio>& t);
};

}  // namespace game
