#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/task/Routine.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

// A sound that outlives the object that asked for it: made on an object of
// its own with a sound source, it plays once and then removes that object.
class PlayAudioAfterDeactivation : public engine::Component {
public:
    // Plays `clip` at `volume` (0..1) on this object's sound source, waits
    // the clip's length and destroys this object.
    void Play(engine::AssetRef<engine::AudioClip> clip, float volume);

    static void Describe(engine::TypeBuilder<PlayAudioAfterDeactivation>& t);

private:
    engine::Routine PlayThenDestroy(engine::AssetRef<engine::AudioClip> clip, float volume);
};

}  // namespace game
