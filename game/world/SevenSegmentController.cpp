/*
 * Turns a float count of seconds into four digits and paints them on segment renderers, once per
 * frame. OnFrame draws and cues from timer before taking the frame's time off it, so the first
 * frame shows the full length. CalculateTime splits the seconds and passes each digit to
 * SetSegmentValue, which asks DigitColor for the colour. DigitColor reads timer rather than the
 * seconds being drawn, so whoever changes timer must mind whether that happens before or after
 * drawing.
 */
#include "game/world/SevenSegmentController.h"

#include <array>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Light2D.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

namespace {

// The lit segments of each digit, a bit per segment index.
constexpr std::array<unsigned, 10> kLitSegments = {
    0b0111111,  // 0: 0 1 2 3 4 5
    0b0000110,  // 1: 1 2
    0b1011011,  // 2: 0 1 3 4 6
    0b1001111,  // 3: 0 1 2 3 6
    0b1100110,  // 4: 1 2 5 6
    0b1101101,  // 5: 0 2 3 5 6
    0b1111101,  // 6: 0 2 3 4 5 6
    0b0000111,  // 7: 0 1 2
    0b1111111,  // 8: all
    0b1101111,  // 9: 0 1 2 3 5 6
};

}  // namespace

void SevenSegmentController::OnCreated() { timer = time; }

void SevenSegmentController::OnEnable() { sfx = gameObject().GetComponent<engine::AudioSource>(); }

void SevenSegmentController::OnDisable() {
    if (engine::AudioSource* source = sfx.get()) source->Stop();
}

void SevenSegmentController::OnFrame() {
    // Tested before the timer because Terminate also sets timer to 0: the branch below would
    // otherwise return first, repaint in the `bad` colour and leave the component enabled.
    if (hasTerminated) {
        if (engine::AudioSource* source = sfx.get()) source->Stop();
        SetEnabled(false);
        return;
    }
    if (timer <= 0) {
        CalculateTime(0);
        // Drops the last frame's overshoot, such as -0.01. The component stays enabled and
        // repaints 00:00 on later frames.
        timer = 0;
        return;
    }
    CalculateTime(timer);
    Cue(static_cast<int>(timer));
    const float dt = engine::Time::deltaTime();
    timer -= dt;
    secondsCounter += dt;
    if (secondsCounter >= 1) {
        if (engine::AudioSource* source = sfx.get()) source->Play();
        secondsCounter = 0;
    }
}

// A cue's voice starts on the first frame of its second and then plays to
// its end, rather than restarting on every frame of that second.
void SevenSegmentController::Cue(int wholeSeconds) {
    int clip = -1;
    // The cast drops the fraction, so with a length of exactly 60 the value 60 is seen on the
    // first frame only; 59.98 already gives 59.
    if (wholeSeconds == 60) clip = 0;
    else if (wholeSeconds == 45 || wholeSeconds == 5) clip = 1;
    else if (wholeSeconds == 30) clip = 2;
    if (clip < 0 || wholeSeconds == cuedSecond_) return;
    // Noted before the voice and clip are checked, so a cue that can't play is used up too.
    // Seconds 45 and 5 share a clip but differ here, so both sound.
    cuedSecond_ = wholeSeconds;
    engine::AudioSource* voice = sfxScream.get();
    if (!voice || clip >= static_cast<int>(clips.size())) return;
    voice->clip = clips[static_cast<std::size_t>(clip)];
    voice->Play();
}

void SevenSegmentController::Terminate() {
    hasTerminated = true;
    // Drawn while timer still holds the time left: stopped at 20 of 60 seconds, 00:00 appears in
    // the warning colour. Clearing timer first would make it `bad`.
    CalculateTime(0);
    timer = 0;
}

void SevenSegmentController::CalculateTime(float seconds) {
    // For example, 125.7 gives 2 minutes and 5 seconds, so the digits are 0, 2, 0, 5. From 100
    // minutes up, ml passes 9 and its digit goes blank.
    const int minutes = static_cast<int>(std::trunc(seconds / 60));
    const int secs = static_cast<int>(std::trunc(std::fmod(seconds, 60.0f)));
    ml = minutes / 10;
    mr = minutes % 10;
    sl = secs / 10;
    sr = secs % 10;
    SetSegmentValue(minutesL, ml);
    SetSegmentValue(minutesR, mr);
    SetSegmentValue(secondsL, sl);
    SetSegmentValue(secondsR, sr);
}

// Chosen from the time left, not from the digit drawn.
engine::Color SevenSegmentController::DigitColor() const {
    const int left = static_cast<int>(std::trunc(timer));
    engine::Color c = bad;
    // With a length of 60 the limits are 30 and 15. A timer of 31 is still ok, 30.9 truncates to
    // 30 and is warning, and 15.9 is bad.
    if (left > static_cast<int>(std::trunc(time * 0.5f))) c = ok;
    else if (left > static_cast<int>(std::trunc(time * 0.25f))) c = warning;
    c.a = 1;
    return c;
}

void SevenSegmentController::SetSegmentValue(const std::vector<engine::Ref<engine::SpriteRenderer>>& digit, int value) {
    const unsigned lit = value >= 0 && value <= 9 ? kLitSegments[static_cast<std::size_t>(value)] : 0u;
    const engine::Color on = DigitColor();
    engine::Color off = engine::Color::white();
    off.a = 0;
    for (std::size_t i = 0; i < digit.size(); ++i) {
        engine::SpriteRenderer* segment = digit[i].get();
        if (!segment) continue;
        // The i < 7 test comes first so that a longer renderer list never shifts by more than the
        // mask holds; extra renderers stay transparent. For digit 1, bits 1 and 2 are set, so only
        // those segments light.
        const bool isLit = i < 7 && (lit >> i & 1u);
        segment->color = isLit ? on : off;
        if (isLit)
            if (engine::Light2D* glow = clockGlow.get()) glow->color = on;
    }
}

void SevenSegmentController::Describe(engine::TypeBuilder<SevenSegmentController>& t) {
    using C = SevenSegmentController;
    t.Base<engine::Component>();
    t.Field("minutesL", &C::minutesL);
    t.Field("minutesR", &C::minutesR);
    t.Field("secondsL", &C::secondsL);
    t.Field("secondsR", &C::secondsR);
    t.Field("ok", &C::ok);
    t.Field("warning", &C::warning);
    t.Field("bad", &C::bad);
    t.Field("clockGlow", &C::clockGlow);
    t.Field("time", &C::time);
    t.Field("timer", &C::timer);
    t.Field("sfx", &C::sfx);
    t.Field("secondsCounter", &C::secondsCounter);
    t.Field("hasTerminated", &C::hasTerminated);
    t.Field("ml", &C::ml);
    t.Field("mr", &C::mr);
    t.Field("sl", &C::sl);
    t.Field("sr", &C::sr);
    t.Field("sfxScream", &C::sfxScream);
    t.Field("clips", &C::clips);
    t.Method("Terminate", &C::Terminate);
    t.Method("CalculateTime", &C::CalculateTime);
}

}  // namespace game
