/*
 * Hands playback to a routine, so Play returns to its caller while the routine waits out the clip
 * and then destroys the object.
 */
#include "game/services/PlayAudioAfterDeactivation.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {

void PlayAudioAfterDeactivation::Play(engine::AssetRef<engine::AudioClip> clip, float volume) {
    StartRoutine(PlayThenDestroy(clip, volume));
}

engine::Routine PlayAudioAfterDeactivation::PlayThenDestroy(engine::AssetRef<engine::AudioClip> clip, float volume) {
    if (auto* source = gameObject().GetComponent<engine::AudioSource>()) {
        source->clip = clip;
        source->volume = volume;
        source->Play();
    } else {
        // A missing source only skips the sound; the wait and the removal below still run, so the
        // object is not left behind.
        engine::Log::Warning("PlayAudioAfterDeactivation on ", gameObject().name, ": no sound source");
    }
    // The source sits on this object, so the object has to last as long as the clip; no clip means
    // a wait of 0 seconds.
    co_await engine::WaitSeconds(clip ? clip->length() : 0.0f);
    engine::Destroy(gameObject());
}

void PlayAudioAfterDeactivation::Describe(engine::TypeBuilder<PlayAudioAfterDeactivation>& t) {
    t.Base<engine::Component>();
}

}  // namespace game
