#pragma once

#include <string>

namespace engine {

// What happened to a sound, as the null device records it for tests.
enum class AudioEventKind {
    Play,         // a source started its clip (at once or after a delay)
    OneShot,      // a one-shot started on a source
    Stop,         // a source was stopped (its clip and one-shots)
    End,          // a clip or one-shot played to its end
    Pause,        // a source was paused
    UnPause,      // a paused source went on
    MixerVolume,  // an exposed mixer parameter was set
};

// One record of the null device's log.
struct AudioEvent {
    // Unscaled time of the frame, in seconds.
    double time = 0;
    AudioEventKind kind = AudioEventKind::Play;
    // The source's object name, or the mixer's name for MixerVolume.
    std::string object;
    // The clip's name, or the parameter's name for MixerVolume.
    std::string clip;
    // The requested volume (0..1: the source's volume times a one-shot's
    // scale), or the parameter's value in dB for MixerVolume.
    float volume = 0;
    // The audible factor at that moment (volume, mute, mixer groups and
    // distance); 0 for MixerVolume.
    float gain = 0;
};

// Where mixed sound goes: a sound card, or nowhere (headless, tests).
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // Output frames per second.
    virtual int sampleRate() const = 0;
    // False when the device discards sound, so the mixer only advances play
    // heads and skips the arithmetic.
    virtual bool wantsSamples() const = 0;
    // Takes `frames` interleaved stereo frames (may exceed [-1, 1]).
    virtual void Submit(const float* stereo, int frames) = 0;
    // Hears of plays, stops and volume changes.
    virtual void Note(const AudioEvent&) {}
    // A short name for log lines ("null", "sdl").
    virtual std::string name() const = 0;
};

}  // namespace engine
