#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

// The sirens' sound: it outlives its scene and keeps sounding through the
// next ones until the scene named `sceneNameToDestroy` is active, where it
// fades out at 0.1 volume per second and is removed. One sound at a time:
// the yard met again with its sirens on brings its own copy, which gives
// way to the one still sounding. Going back to the main menu ends it at once.
class SirenAudioDontDestroy : public engine::Component {
public:
    static constexpr float kFadePerSecond = 0.1f;

    std::string sceneNameToDestroy;

    void OnCreated() override;
    void OnFrame() override;

    static void Describe(engine::TypeBuilder<SirenAudioDontDestroy>& t);
};

}  // namespace game
