#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

// Plays and stops sounds from animation events, on its object's sound source.
class AnimationAudioPlayer : public engine::Component {
public:
    // The sound source of this object, taken when created.
    engine::Ref<engine::AudioSource> audioSource;

    // Sets the clip and plays it.
    void PlayClip(engine::AssetRef<engine::AudioClip> clip);
    // Stops the sound.
    void StopClip();

    void OnCreated() override;

    static void Describe(engine::TypeBuilder<AnimationAudioPlayer>& t);
};

}  // namespace game
