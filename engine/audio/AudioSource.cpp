/*
 * Holds the playback state of one source and turns script calls into changes of it. The main clip
 * is stopped, delayed or playing, with pause as a separate flag, while one-shots live in the audio
 * module, so Stop and Pause must ask it whether some are still there. Starting a clip hands the
 * source to the module through Track, and state changes are reported to it as events. Without a
 * current world the state still changes, but nothing is tracked or logged.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioModule.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

namespace {
AudioModule* Audio() {
    World* world = World::Current();
    return world ? world->Module<AudioModule>() : nullptr;
}
}  // namespace

void AudioSource::Describe(TypeBuilder<AudioSource>& t) {
    t.Base<Component>();
    t.Field("clip", &AudioSource::clip);
    t.Field("outputAudioMixerGroup", &AudioSource::outputAudioMixerGroup);
    t.Field("volume", &AudioSource::volume);
    t.Field("pitch", &AudioSource::pitch);
    t.Field("loop", &AudioSource::loop);
    t.Field("mute", &AudioSource::mute);
    t.Field("panStereo", &AudioSource::panStereo);
    t.Field("priority", &AudioSource::priority);
    t.Field("spatialBlend", &AudioSource::spatialBlend);
    t.Field("minDistance", &AudioSource::minDistance);
    t.Field("maxDistance", &AudioSource::maxDistance);
    t.Field("bypassEffects", &AudioSource::bypassEffects);
    t.Field("bypassListenerEffects", &AudioSource::bypassListenerEffects);
    t.Field("bypassReverbZones", &AudioSource::bypassReverbZones);
    t.Field("playOnEnable", &AudioSource::playOnEnable);
    t.Method("Play", &AudioSource::Play);
    t.Method("PlayDelayed", &AudioSource::PlayDelayed);
    // The cast picks the one-argument overload, since the bare name would be ambiguous.
    t.Method("PlayOneShot", static_cast<void (AudioSource::*)(AssetRef<AudioClip>)>(&AudioSource::PlayOneShot));
    t.Method("Stop", &AudioSource::Stop);
    t.Method("Pause", &AudioSource::Pause);
    t.Method("UnPause", &AudioSource::UnPause);
}

bool AudioSource::CanStart(const char* what) const {
    if (!isActiveAndEnabled()) {
        Log::Warning(what, " of the audio source of ", gameObject().name, " refused: it is disabled or inactive");
        return false;
    }
    return true;
}

// Starts the clip from the beginning, replacing whatever the source was playing. A zero or
// negative delay plays at once, with the stored delay clamped to 0.
void AudioSource::StartMain(double delaySeconds) {
    if (!clip) return;  // nothing to play, as with an empty slot
    if (!CanStart("Play")) return;
    state_ = delaySeconds > 0 ? PlayState::Delayed : PlayState::Playing;
    paused_ = false;
    cursor_ = 0;
    delay_ = std::max(0.0, delaySeconds);
    // Remembers which clip was started, so that a later change of the public clip field can be
    // noticed by comparing the two.
    playingClip_ = clip.get();
    if (AudioModule* audio = Audio()) {
        audio->Track(*this);
        // A delayed sound is logged when it really starts.
        if (state_ == PlayState::Playing) audio->Note(AudioEventKind::Play, *this, playingClip_);
    }
}

void AudioSource::Play() {
    // Resumes only if the same clip is still assigned. A swapped clip, or a pause that held
    // nothing but one-shots, goes through a fresh start instead.
    if (paused_ && state_ != PlayState::Stopped && clip.get() == playingClip_) {
        UnPause();
        return;
    }
    StartMain(0);
}

void AudioSource::PlayDelayed(float seconds) { StartMain(seconds); }

void AudioSource::PlayOneShot(AssetRef<AudioClip> oneShotClip, float volumeScale) {
    if (!oneShotClip) {
        Log::Warning("PlayOneShot on the audio source of ", gameObject().name, " was given no clip");
        return;
    }
    if (!CanStart("PlayOneShot")) return;
    if (AudioModule* audio = Audio()) audio->StartOneShot(*this, *oneShotClip, volumeScale);
}

void AudioSource::Stop() {
    AudioModule* audio = Audio();
    // Must be read before the state is reset below, or a playing clip would look stopped already.
    // It also keeps a silent source, such as one disabled while idle, from logging a Stop.
    const bool sounding = state_ != PlayState::Stopped || (audio && audio->HasOneShots(*this));
    state_ = PlayState::Stopped;
    paused_ = false;
    cursor_ = 0;
    delay_ = 0;
    if (audio && sounding) {
        audio->StopOneShots(*this);
        audio->Note(AudioEventKind::Stop, *this, playingClip_);
    }
}

void AudioSource::Pause() {
    AudioModule* audio = Audio();
    // A source whose main clip has stopped can still be paused while its one-shots sound.
    if (paused_ || (state_ == PlayState::Stopped && !(audio && audio->HasOneShots(*this)))) return;
    paused_ = true;
    if (audio) audio->Note(AudioEventKind::Pause, *this, playingClip_);
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    if (AudioModule* audio = Audio()) audio->Note(AudioEventKind::UnPause, *this, playingClip_);
}

bool AudioSource::isPlaying() const {
    // Turns false as soon as another clip is assigned, even though the state has not been reset
    // yet.
    return state_ != PlayState::Stopped && !paused_ && playingClip_ && clip.get() == playingClip_;
}

float AudioSource::time() const {
    if (state_ == PlayState::Stopped || !playingClip_ || clip.get() != playingClip_) return 0;
    // The head counts clip frames, so 22050 frames into a 44100 Hz clip reads as 0.5 seconds.
    return static_cast<float>(cursor_ / playingClip_->frequency());
}

void AudioSource::SetTime(float seconds) {
    // While a clip plays, its own rate and length count, not those of a clip assigned since.
    const AudioClip* c = state_ != PlayState::Stopped && playingClip_ ? playingClip_ : clip.get();
    if (!c) return;
    // Seeking to 2 s in a 1.5 s clip at 44100 Hz asks for frame 88200 and is clamped to 66150, the
    // end.
    cursor_ = std::clamp(static_cast<double>(seconds) * c->frequency(), 0.0, static_cast<double>(c->samples()));
}

void AudioSource::OnEnable() {
    if (playOnEnable && clip) Play();
}

// Stops rather than pauses, so enabling again with playOnEnable starts the clip from the
// beginning.
void AudioSource::OnDisable() { Stop(); }

AudioSource* AudioSource::PlayAtPoint(AssetRef<AudioClip> clip, const Vector3& position, float volume) {
    if (!clip || !World::Current()) return nullptr;
    GameObject* object = GameObject::Create("One shot audio");
    object->transform().SetPosition(position);
    auto* source = object->AddComponent<AudioSource>();
    // The clip is set only after the component is added, so an OnEnable run during the add finds
    // no clip and starts nothing; the Play below does.
    source->clip = clip;
    source->volume = volume;
    source->spatialBlend = 1;
    source->destroyWhenDone_ = true;
    source->Play();
    return source;
}

}  // namespace engine
