#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

// The one shared pair of sound sources, kept across scene loads. A second
// AudioManager (brought by a later scene) removes its own object.
class AudioManager : public engine::Component {
public:
    // Sound effects and music sources.
    engine::Ref<engine::AudioSource> GameSFX;
    engine::Ref<engine::AudioSource> GameMusic;

    // The instance of the current world; null when none lives.
    static AudioManager* GetInstance();

    void OnCreated() override;

    static void Describe(engine::TypeBuilder<AudioManager>& t);

private:
    // The class-wide instance, held per world.
    struct Instance {
        engine::Ref<AudioManager> manager;
    };
};

}  // namespace game
