/*
 * Watches a music source and drives its volume through two routines. OnFrame starts FadeOutAndLoop
 * once playback passes the set percentage; StopFade cancels that routine and runs FadeToSilence
 * instead. isFading keeps a second fade from starting while one runs, and stopFade, once set,
 * keeps OnFrame from starting more.
 */
#include "game/services/VolumeControl.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {

namespace {
// Seconds StopFade takes to silence the track.
constexpr float kStopFadeSeconds = 1.5f;
// Seconds of silence between a looping track's fade-out and its restart.
constexpr float kLoopGapSeconds = 1.0f;
}  // namespace

void VolumeControl::OnFrame() {
    engine::AudioSource* source = audioSource.get();
    if (!source || !source->enabled() || stopFade || isFading || !source->isPlaying() || !source->clip) return;
    const float length = source->clip->length();
    if (length <= 0) return;
    // At 80 percent, a 100 s clip starts to fade at 80 s.
    if (source->time() / length >= fadeOutPercentage / 100) fade_ = StartRoutine(FadeOutAndLoop());
}

engine::Routine VolumeControl::FadeOutAndLoop() {
    isFading = true;
    engine::AudioSource* source = audioSource.get();
    // Taken before the volume is touched, because the fade-in and OnDisable both return to it.
    startVolume_ = source->volume;
    const float remaining = source->clip->length() - source->time();
    // The reference is tested again after each wait, since the source may be gone by the next
    // frame.
    while (audioSource && audioSource->volume > 0) {
        // What is left of the clip is the time the fade takes at fadeSpeed 1.
        const float step = remaining > 0 ? fadeSpeed / remaining * engine::Time::deltaTime() : audioSource->volume;
        // With 20 s left and fadeSpeed 1 the volume falls by 0.05 per second: 20 s from a volume
        // of 1, 10 s from 0.5. With nothing left, one step takes it to 0.
        audioSource->volume = std::max(0.0f, audioSource->volume - step);
        co_await engine::NextFrame();
    }
    if (!audioSource) co_return;
    audioSource->Stop();
    if (!loop) {
        // The stopped source fails the isPlaying test in OnFrame, so clearing the flag does not
        // start another fade.
        isFading = false;
        co_return;
    }
    // isFading stays set through the gap and the fade-in, so OnFrame holds off until the volume is
    // back.
    co_await engine::WaitSeconds(kLoopGapSeconds);
    if (!audioSource) co_return;
    audioSource->Play();
    while (audioSource && audioSource->volume < startVolume_) {
        audioSource->volume = std::min(startVolume_, audioSource->volume + fadeSpeed * engine::Time::deltaTime());
        co_await engine::NextFrame();
    }
    if (audioSource) audioSource->volume = startVolume_;
    isFading = false;
}

void VolumeControl::StopFade() {
    stopFade = true;
    StopRoutine(fade_);
    // The stopped routine never reaches its own line that clears this flag.
    isFading = false;
    // A repeated call replaces the earlier silencing routine, so two of them do not lower the
    // volume together.
    StopRoutine(silence_);
    silence_ = StartRoutine(FadeToSilence());
}

engine::Routine VolumeControl::FadeToSilence() {
    if (!audioSource) co_return;
    // The speed comes from the current volume, so a start at 0.6 falls by 0.4 per second and still
    // takes 1.5 s.
    const float speed = audioSource->volume / kStopFadeSeconds;
    while (audioSource && audioSource->volume > 0) {
        audioSource->volume = std::max(0.0f, audioSource->volume - speed * engine::Time::deltaTime());
        co_await engine::NextFrame();
    }
}

void VolumeControl::OnDisable() {
    StopRoutine(fade_);
    StopRoutine(silence_);
    engine::AudioSource* source = audioSource.get();
    if (stopFade) {
        // The silencing routine was stopped above and may have been part-way, so its end result is
        // set directly.
        if (source) source->volume = 0;
    } else if (isFading) {
        if (source) source->volume = startVolume_;
    }
    isFading = false;
}

void VolumeControl::Describe(engine::TypeBuilder<VolumeControl>& t) {
    t.Base<engine::Component>();
    t.Field("audioSource", &VolumeControl::audioSource);
    t.Field("fadeOutPercentage", &VolumeControl::fadeOutPercentage);
    t.Field("fadeSpeed", &VolumeControl::fadeSpeed);
    t.Field("loop", &VolumeControl::loop);
    t.Field("isFading", &VolumeControl::isFading);
    t.Field("stopFade", &VolumeControl::stopFade);
    t.Method("StopFade", &VolumeControl::StopFade);
}

}  // namespace game
