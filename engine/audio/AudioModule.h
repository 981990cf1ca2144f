#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Object.h"
#include "engine/core/WorldModule.h"

namespace engine {

class AudioClip;
class AudioMixer;
class AudioSource;
class NullAudioDevice;
class World;

// What a source sounds like this frame: linear factors per output side.
struct StereoGain {
    float left = 0;
    float right = 0;
};

// The world's sound: the mixer and the device it feeds. Play heads advance
// in the input phase, at the start of each frame, by that frame's unscaled
// time, so that everything a frame's components and routines read of a
// source (isPlaying, time) is the state at that frame's start, and a clip
// started during a frame counts its time from the next frame on, exactly as
// a script's own timers do.
class AudioModule : public WorldModule {
public:
    AudioModule(World& world, std::unique_ptr<AudioDevice> device);
    ~AudioModule() override;

    void OnInput(World& world) override;

    // Mixes `frames` output frames of every playing voice into `stereoOut`
    // (interleaved stereo, overwritten) and advances their play heads; with
    // `stereoOut` null only the play heads advance. The frame loop calls it;
    // tests and benchmarks call it to render offline.
    void Mix(float* stereoOut, int frames);

    // What a source would sound like now: volume, mute, mixer groups,
    // pan and distance to the listener.
    StereoGain GainsOf(const AudioSource& source) const;

    AudioDevice& device() { return *device_; }
    int sampleRate() const;
    // The null device (and its log), or null when sound goes to a card.
    NullAudioDevice* nullDevice() const;
    // Voices now sounding or waiting: clips playing, delayed or paused, and one-shots.
    int voiceCount() const;

    // ---- For AudioSource and AudioMixer ----
    void Track(AudioSource& source);
    void StartOneShot(AudioSource& source, AudioClip& clip, float volumeScale);
    void StopOneShots(const AudioSource& source);
    bool HasOneShots(const AudioSource& source) const;
    // Logs an event of a source; `scale` is a one-shot's volume scale.
    void Note(AudioEventKind kind, const AudioSource& source, const AudioClip* clip, float scale = 1);
    void NoteMixerParameter(const AudioMixer& mixer, std::string_view name, float decibels);

private:
    struct OneShot {
        ObjectId owner;
        AudioClip* clip;
        double cursor;
        float scale;
    };
    struct Ear;
    StereoGain Gains(const AudioSource& source, const Ear& ear) const;
    Ear CurrentEar() const;
    void MixSource(AudioSource& source, const Ear& ear, float* out, int frames);

    World& world_;
    std::unique_ptr<AudioDevice> device_;
    std::vector<ObjectId> live_;  // sources with something to mix, in the order they first played
    std::vector<OneShot> oneShots_;
    std::vector<float> buffer_;
    double pendingFrames_ = 0;  // fraction of an output frame carried to the next frame
};

}  // namespace engine
