#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

// A looping door sound played from code: the sound source it adds holds
// the roll-up gate clip of the audio catalogue.
class SimplePlayAudioViaCode : public engine::Component {
public:
    // The sound source added when created.
    engine::Ref<engine::AudioSource> sfx;

    // Plays the door sound, looping.
    void PlayDoorSound();
    // Stops it.
    void StopDoorSound();

    // Adds the source: volume 1, no play on enable, no loop, the
    // catalogue's sound-effects group and its garageDoorSFX clip.
    void OnCreated() override;

    static void Describe(engine::TypeBuilder<SimplePlayAudioViaCode>& t);
};

}  // namespace game
