#pragma once

#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class Light2D;
class SpriteRenderer;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

// The trap's mm:ss countdown clock of four seven-segment digits. It counts
// down while enabled, ticking each second, coloured ok, then warning below
// half the time, then bad below a quarter, with cue voices at 60, 45, 30 and
// 5 seconds left; it holds 00:00 at the end. Terminate stops it at 00:00.
class SevenSegmentController : public engine::Component {
public:
    // One digit's renderers, indexed by segment: 0 top, 1 upper right,
    // 2 lower right, 3 bottom, 4 lower left, 5 upper left, 6 middle.
    std::vector<engine::Ref<engine::SpriteRenderer>> minutesL;
    std::vector<engine::Ref<engine::SpriteRenderer>> minutesR;
    std::vector<engine::Ref<engine::SpriteRenderer>> secondsL;
    std::vector<engine::Ref<engine::SpriteRenderer>> secondsR;
    // Only their red, green and blue are used.
    engine::Color ok;
    engine::Color warning;
    engine::Color bad;
    // Takes the digits' colour.
    engine::Ref<engine::Light2D> clockGlow;
    // The countdown's length and what is left, seconds (under 100 minutes).
    float time = 60;
    float timer = 0;
    // Its own sound source (the tick), taken when enabled.
    engine::Ref<engine::AudioSource> sfx;
    // Seconds since the last tick (run time).
    float secondsCounter = 0;
    bool hasTerminated = false;
    // The digits shown (run time).
    int ml = 0;
    int mr = 0;
    int sl = 0;
    int sr = 0;
    // The cue voices: clip 0 at 60 s, clip 1 at 45 s and 5 s, clip 2 at 30 s.
    engine::Ref<engine::AudioSource> sfxScream;
    std::vector<engine::AssetRef<engine::AudioClip>> clips;

    // Stops the clock at 00:00, coloured by the time that was left.
    void Terminate();
    // Shows `seconds` as mm:ss.
    void CalculateTime(float seconds);
    // Lights one digit (0 to 9; any other lights nothing).
    void SetSegmentValue(const std::vector<engine::Ref<engine::SpriteRenderer>>& digit, int value);

    void OnCreated() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    static void Describe(engine::TypeBuilder<SevenSegmentController>& t);

private:
    engine::Color DigitColor() const;
    void Cue(int wholeSeconds);
    // The cue second whose voice was last started, so each starts once.
    int cuedSecond_ = -1;
};

}  // namespace game
