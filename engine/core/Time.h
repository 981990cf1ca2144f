#pragma once

namespace engine {

// The world's clocks. Times in seconds.
struct TimeState {
    double time = 0;            // game time at the start of this frame
    double unscaledTime = 0;    // real time at the start of this frame
    double fixedTime = 0;       // game time of the last fixed step
    float deltaTime = 0;        // scaled frame time, clamped to maximumDeltaTime
    float unscaledDeltaTime = 0;
    float timeScale = 1;        // 0 pauses game time
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    long frameCount = 0;
    bool inFixedStep = false;   // while fixed steps run, deltaTime reads fixedDeltaTime
    double fixedAccumulator = 0;
};

// Static access to the current world's clocks, as game code reads them.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static float time();
    static float unscaledTime();
    static double timeAsDouble();
    static double unscaledTimeAsDouble();
    static float timeScale();
    static void SetTimeScale(float scale);
    static long frameCount();
};

}  // namespace engine
