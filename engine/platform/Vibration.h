#pragma once

#include <string>
#include <vector>

namespace engine {

// The device's predefined haptic effects.
enum class VibrationEffect { Tick, Click, HeavyClick, DoubleClick };

// One vibration asked for, as recorded for tests.
struct VibrationRecord {
    // Unscaled time of the frame, in seconds.
    double time = 0;
    // True for a predefined effect (then `effect` holds), false for a timed one.
    bool predefined = false;
    VibrationEffect effect = VibrationEffect::Tick;
    // Duration in milliseconds and strength 1..255 of a timed vibration.
    int milliseconds = 0;
    int amplitude = 0;
};

// Haptics. A desktop has no vibrator: each request is logged and recorded
// in the current world, so tests can see what a phone would have felt.
class Vibration {
public:
    // Vibrates for `milliseconds` at `amplitude` (1 weakest .. 255 strongest),
    // without cancelling one under way.
    static void Vibrate(int milliseconds, int amplitude);
    // Plays a predefined effect, without cancelling one under way.
    static void Play(VibrationEffect effect);
    // The current world's requests, oldest first.
    static const std::vector<VibrationRecord>& Recorded();
    static void ClearRecorded();
    // "tick", "click", "heavy click", "double click".
    static std::string EffectName(VibrationEffect effect);
};

}  // namespace engine
