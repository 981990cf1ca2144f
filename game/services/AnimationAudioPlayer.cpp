/*
 * Lets animation events play and stop clips through the audio source found on the same object at
 * creation, one clip at a time because PlayClip replaces the source's clip.
 */
#include "game/services/AnimationAudioPlayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {

void AnimationAudioPlayer::OnCreated() { audioSource = gameObject().GetComponent<engine::AudioSource>(); }

void AnimationAudioPlayer::PlayClip(engine::AssetRef<engine::AudioClip> clip) {
    engine::AudioSource* source = audioSource.get();
    // Without a source the request ends in a warning, so the animation that asked carries on
    // silently.
    if (!source) {
        engine::Log::Warning("AnimationAudioPlayer on ", gameObject().name, ": no sound source");
        return;
    }
    source->clip = clip;
    source->Play();
}

void AnimationAudioPlayer::StopClip() {
    // A missing source is passed over without a warning here, unlike in PlayClip.
    if (engine::AudioSource* source = audioSource.get()) source->Stop();
}

void AnimationAudioPlayer::Describe(engine::TypeBuilder<AnimationAudioPlayer>& t) {
    t.Base<engine::Component>();
    t.Field("audioSource", &AnimationAudioPlayer::audioSource);
    t.Method("PlayClip", &AnimationAudioPlayer::PlayClip);
    t.Method("StopClip", &AnimationAudioPlayer::StopClip);
}

}  // namespace game
