#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

// The receiver of a timeline signal that goes on to the next scene.
class LoadSceneSignal : public engine::Component {
public:
    // Loads the scene after the active one in build order; a scene outside
    // the build list, or the last one, has no next scene (logged).
    void LoadScene();

    static void Describe(engine::TypeBuilder<LoadSceneSignal>& t);
};

}  // namespace game
