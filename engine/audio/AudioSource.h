#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace engine {

class AudioModule;

// Plays clips from its object's position. Play heads run on the unscaled
// clock (a paused game, time scale 0, still hears its sounds and sees clips
// end). One clip plays at a time through Play; any number of one-shots
// overlap it, sharing the source's settings.
class AudioSource : public Component {
public:
    // The clip Play plays. Changing it while playing stops the playback.
    AssetRef<AudioClip> clip;
    // The mixer group the sound passes through; none: straight to the output.
    AssetRef<AudioMixerGroup> outputAudioMixerGroup;
    // Loudness factor, 0..1.
    float volume = 1;
    // Playback speed and pitch factor by resampling, 0..3 (2: an octave up,
    // twice as fast; 0 holds the play head).
    float pitch = 1;
    // Starts over at the end instead of stopping.
    bool loop = false;
    // Silences the source; its play head still advances.
    bool mute = false;
    // Left/right balance of the non-positional part: -1 left .. 1 right.
    float panStereo = 0;
    // Kept for authored data: every voice is mixed, none is dropped by priority.
    int priority = 128;
    // 0: plain stereo; 1: heard from its position relative to the listener.
    float spatialBlend = 0;
    // World units: within minDistance full volume; beyond it the volume
    // falls off as minDistance/distance, down to its value at maxDistance.
    float minDistance = 1;
    float maxDistance = 500;
    // Kept for authored data: the mixer has no effects or reverb zones.
    bool bypassEffects = false;
    bool bypassListenerEffects = false;
    bool bypassReverbZones = false;
    // Plays the clip each time the source becomes enabled.
    bool playOnEnable = true;

    // Plays the clip from the start (or, when paused, goes on where it was).
    void Play();
    // Plays the clip after `seconds` of unscaled time; isPlaying is true
    // meanwhile, and time stays 0 until the sound starts.
    void PlayDelayed(float seconds);
    // Plays `oneShotClip` once beside whatever else plays, at `volumeScale`
    // times the source's volume. Stop stops it too.
    void PlayOneShot(AssetRef<AudioClip> oneShotClip, float volumeScale);
    void PlayOneShot(AssetRef<AudioClip> oneShotClip) { PlayOneShot(oneShotClip, 1.0f); }
    // Stops the clip and every one-shot; the play head goes back to 0.
    void Stop();
    // Holds the play head (and the one-shots) until UnPause or Play.
    void Pause();
    void UnPause();
    // The clip is playing or waiting out its delay, and not paused.
    bool isPlaying() const;
    // The play head in seconds of the clip.
    float time() const;
    // Moves the play head, clamped to the clip.
    void SetTime(float seconds);

    // Plays a clip at a world position on a temporary object ("One shot
    // audio") that is fully positional and is destroyed when the clip ends.
    static AudioSource* PlayAtPoint(AssetRef<AudioClip> clip, const Vector3& position, float volume = 1.0f);

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<AudioSource>& t);

private:
    friend class AudioModule;
    enum class PlayState { Stopped, Delayed, Playing };
    bool CanStart(const char* what) const;
    void StartMain(double delaySeconds);

    PlayState state_ = PlayState::Stopped;
    bool paused_ = false;
    double cursor_ = 0;   // play head in clip frames
    double delay_ = 0;    // seconds left before a delayed play starts
    AudioClip* playingClip_ = nullptr;
    bool destroyWhenDone_ = false;  // PlayAtPoint's temporary object
};

}  // namespace engine
