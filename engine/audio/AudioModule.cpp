/*
 * Advances all playing sound once per frame. OnInput turns elapsed time into a number of output
 * frames, Mix visits the tracked sources and adds their clips and one-shots into one stereo
 * buffer, and the buffer goes to the device. live_ holds the ids of sources that may have
 * something to play: Track adds them and Mix drops them once they are idle. A device that wants no
 * samples gets the same pass with a null buffer, so play heads, delays and end events behave alike
 * with and without sound.
 */
#include "engine/audio/AudioModule.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/VoiceMixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

namespace {
constexpr float kMaxPitch = 3.0f;
}  // namespace

// The listener's position, looked up once per Mix so that all sources in a block are heard from
// the same place.
struct AudioModule::Ear {
    bool present = false;
    Vector3 position;
};

AudioModule::AudioModule(World& world, std::unique_ptr<AudioDevice> device)
    : world_(world), device_(std::move(device)) {}

AudioModule::~AudioModule() = default;

int AudioModule::sampleRate() const { return device_->sampleRate(); }

NullAudioDevice* AudioModule::nullDevice() const { return dynamic_cast<NullAudioDevice*>(device_.get()); }

// Delayed and paused sources count too, since neither is Stopped. A source playing its clip and
// two one-shots counts as three.
int AudioModule::voiceCount() const {
    int count = static_cast<int>(oneShots_.size());
    for (ObjectId id : live_)
        if (auto* s = dynamic_cast<AudioSource*>(world_.objects().Resolve(id)))
            if (s->state_ != AudioSource::PlayState::Stopped) ++count;
    return count;
}

void AudioModule::OnInput(World& world) {
    // The fraction of a frame is carried over so that sound does not drift behind the clock. At
    // 44100 Hz and 0.016 s, 705.6 frames are due: 705 are mixed, and the next call has 706.2.
    pendingFrames_ += static_cast<double>(world.time().unscaledDeltaTime) * sampleRate();
    const int frames = static_cast<int>(pendingFrames_);
    pendingFrames_ -= frames;
    if (frames <= 0) return;
    if (!device_->wantsSamples()) {
        Mix(nullptr, frames);
        return;
    }
    buffer_.resize(static_cast<std::size_t>(frames) * 2);
    Mix(buffer_.data(), frames);
    device_->Submit(buffer_.data(), frames);
}

AudioModule::Ear AudioModule::CurrentEar() const {
    Ear ear;
    if (AudioListener* listener = AudioListener::Current()) {
        ear.present = true;
        ear.position = listener->transform().position();
    }
    return ear;
}

StereoGain AudioModule::GainsOf(const AudioSource& source) const { return Gains(source, CurrentEar()); }

// Combines volume, mute, mixer groups, distance and pan into one factor per side. Without a
// listener the distance part is skipped and only the source's own pan applies.
StereoGain AudioModule::Gains(const AudioSource& source, const Ear& ear) const {
    float gain = source.mute ? 0.0f : std::clamp(source.volume, 0.0f, 1.0f);
    if (const AudioMixerGroup* group = source.outputAudioMixerGroup.get()) gain *= group->linearGain();
    float pan = std::clamp(source.panStereo, -1.0f, 1.0f);
    const float blend = std::clamp(source.spatialBlend, 0.0f, 1.0f);
    if (blend > 0 && ear.present) {
        // Distance in the plane of play: the camera sits apart in z for
        // drawing order, which must not make sounds far away.
        const Vector3 at = source.transform().position();
        const float dx = at.x - ear.position.x;
        const float dy = at.y - ear.position.y;
        const float distance = std::sqrt(dx * dx + dy * dy);
        // The floor keeps the divisions below away from zero, and far is never less than near, as
        // std::clamp requires.
        const float near = std::max(source.minDistance, 1e-3f);
        const float far = std::max(source.maxDistance, near);
        // With near 2 and far 10, a source at distance 4 gets 2/4 = 0.5. Beyond 10 it stays at 0.2
        // and does not fade further.
        const float falloff = near / std::clamp(distance, near, far);
        // Full to one side once the source is more than minDistance aside;
        // turning gradually inside that radius, so nothing flips at the centre.
        const float sidePan = std::clamp(dx / std::max(distance, near), -1.0f, 1.0f);
        // Blend moves between the plain gain and the distance gain: falloff 0.5 at blend 0.5 gives
        // a factor of 0.75.
        gain *= 1 + (falloff - 1) * blend;
        pan = pan + (sidePan - pan) * blend;
    }
    // A balance control: the far side fades, the near side stays whole, so a
    // centred sound is the clip's samples times the gain on both sides.
    return {gain * (pan > 0 ? 1 - pan : 1), gain * (pan < 0 ? 1 + pan : 1)};
}

void AudioModule::Mix(float* out, int frames) {
    if (frames <= 0) return;
    // Several voices are added into this buffer, so it has to start silent.
    if (out) std::fill(out, out + static_cast<std::size_t>(frames) * 2, 0.0f);
    const Ear ear = CurrentEar();
    std::vector<ObjectId> keep;
    keep.reserve(live_.size());
    for (ObjectId id : live_) {
        auto* source = dynamic_cast<AudioSource*>(world_.objects().Resolve(id));
        if (!source) {
            // The owner no longer exists, so nothing would advance these one-shots; they are
            // dropped without an End event.
            std::erase_if(oneShots_, [&](const OneShot& o) { return o.owner == id; });
            continue;
        }
        MixSource(*source, ear, out, frames);
        // A paused source keeps its state and its one-shots, so it stays tracked until it resumes
        // or is stopped.
        const bool busy = source->state_ != AudioSource::PlayState::Stopped || HasOneShots(*source);
        if (busy) keep.push_back(id);
        else if (source->destroyWhenDone_) world_.Destroy(&source->gameObject());
    }
    live_ = std::move(keep);
}

// Advances one source by a block: first its own clip, with any start delay, then the one-shots it
// owns. A null out moves everything on without writing samples.
void AudioModule::MixSource(AudioSource& source, const Ear& ear, float* out, int frames) {
    // Pausing holds the delay and the one-shots as well as the clip.
    if (source.paused_) return;
    const StereoGain gains = Gains(source, ear);
    const double rate = sampleRate();
    const double pitch = std::clamp(static_cast<double>(source.pitch), 0.0, static_cast<double>(kMaxPitch));

    if (source.state_ != AudioSource::PlayState::Stopped) {
        AudioClip* clip = source.clip.get();
        if (!clip || clip != source.playingClip_) {
            // The clip was swapped or cleared under a playing source.
            source.state_ = AudioSource::PlayState::Stopped;
            source.cursor_ = 0;
            Note(AudioEventKind::Stop, source, source.playingClip_);
        } else {
            int offset = 0;
            if (source.state_ == AudioSource::PlayState::Delayed) {
                // At 48000 Hz a delay of 0.02 s is 960 frames. A block of 800 only shortens it,
                // and the clip then starts about 160 frames into the next block.
                const double waitFrames = source.delay_ * rate;
                if (waitFrames >= frames) {
                    source.delay_ -= frames / rate;
                    offset = frames;
                } else {
                    // Rounding up can give the whole block: 799.5 of 800 frames becomes 800. The
                    // source then counts as playing, but the test on offset below leaves the first
                    // samples to the next block.
                    offset = static_cast<int>(std::ceil(waitFrames));
                    source.delay_ = 0;
                    source.state_ = AudioSource::PlayState::Playing;
                    Note(AudioEventKind::Play, source, clip);
                }
            }
            if (source.state_ == AudioSource::PlayState::Playing && offset < frames) {
                // The third value is clip frames per output frame: a 24000 Hz clip on a 48000 Hz
                // device at pitch 1 advances by 0.5.
                VoiceParams p{gains.left, gains.right, clip->frequency() / rate * pitch, source.loop};
                const int want = frames - offset;
                const int filled = MixVoice(*clip, source.cursor_, p, out ? out + 2 * offset : nullptr, want);
                // A short count means the clip ran out within this block. The cursor goes back to
                // 0 so that it does not stay at the old end.
                if (filled < want) {
                    source.state_ = AudioSource::PlayState::Stopped;
                    source.cursor_ = 0;
                    Note(AudioEventKind::End, source, clip);
                }
            }
        }
    }

    const ObjectId id = source.objectId();
    // One-shots follow the source's present gain and pitch but do not loop. The iterator moves on
    // only when nothing was erased, because erase already returns the next element.
    for (auto it = oneShots_.begin(); it != oneShots_.end();) {
        if (!(it->owner == id)) {
            ++it;
            continue;
        }
        VoiceParams p{gains.left * it->scale, gains.right * it->scale, it->clip->frequency() / rate * pitch, false};
        if (MixVoice(*it->clip, it->cursor, p, out, frames) < frames) {
            Note(AudioEventKind::End, source, it->clip, it->scale);
            it = oneShots_.erase(it);
        } else {
            ++it;
        }
    }
}

// An id is entered once at most; a second entry would mix the source twice in each block.
void AudioModule::Track(AudioSource& source) {
    const ObjectId id = source.objectId();
    if (std::find(live_.begin(), live_.end(), id) == live_.end()) live_.push_back(id);
}

void AudioModule::StartOneShot(AudioSource& source, AudioClip& clip, float volumeScale) {
    // Mix reaches one-shots only through their tracked owner, so a source with no clip playing
    // must be tracked too.
    Track(source);
    oneShots_.push_back({source.objectId(), &clip, 0.0, std::max(0.0f, volumeScale)});
    Note(AudioEventKind::OneShot, source, &clip, volumeScale);
}

// Leaves live_ alone; the next Mix drops the source if nothing else keeps it busy.
void AudioModule::StopOneShots(const AudioSource& source) {
    const ObjectId id = source.objectId();
    std::erase_if(oneShots_, [&](const OneShot& o) { return o.owner == id; });
}

bool AudioModule::HasOneShots(const AudioSource& source) const {
    const ObjectId id = source.objectId();
    return std::any_of(oneShots_.begin(), oneShots_.end(), [&](const OneShot& o) { return o.owner == id; });
}

namespace {
const char* KindName(AudioEventKind kind) {
    switch (kind) {
        case AudioEventKind::Play: return "play";
        case AudioEventKind::OneShot: return "one-shot";
        case AudioEventKind::Stop: return "stop";
        case AudioEventKind::End: return "end";
        case AudioEventKind::Pause: return "pause";
        case AudioEventKind::UnPause: return "unpause";
        case AudioEventKind::MixerVolume: return "mixer";
    }
    return "?";
}
}  // namespace

void AudioModule::Note(AudioEventKind kind, const AudioSource& source, const AudioClip* clip, float scale) {
    AudioEvent e;
    e.time = world_.time().unscaledTime;
    e.kind = kind;
    e.object = source.gameObject().name;
    e.clip = clip ? clip->name() : std::string();
    e.volume = source.volume * scale;
    // What is heard matters when a sound starts; at a stop the scene may be
    // coming down, so nothing is looked up then.
    if (kind == AudioEventKind::Play || kind == AudioEventKind::OneShot) {
        const StereoGain g = GainsOf(source);
        // The louder side is reported, so panning does not make a sound look quieter: 0.6 left and
        // 0.8 right give 0.8 before the scale.
        e.gain = std::max(g.left, g.right) * scale;
    }
    Log::Debug("audio ", KindName(kind), ": ", e.object, " ", e.clip, " volume ", e.volume, " gain ", e.gain);
    device_->Note(e);
}

void AudioModule::NoteMixerParameter(const AudioMixer& mixer, std::string_view name, float decibels) {
    AudioEvent e;
    e.time = world_.time().unscaledTime;
    e.kind = AudioEventKind::MixerVolume;
    e.object = mixer.name();
    e.clip = std::string(name);
    e.volume = decibels;
    Log::Debug("audio mixer: ", e.object, " ", e.clip, " = ", decibels, " dB");
    device_->Note(e);
}

}  // namespace engine
