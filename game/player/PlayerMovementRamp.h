#pragma once

namespace game {

class PlayerController;

// The hero's constant-acceleration ramp: each frame's step is the exact
// distance covered under constant acceleration over that frame, so a walk
// from standstill reaches WalkSpeed after DelayForMaxVelocity seconds, and
// a run adds its acceleration on top of the walk speed until RunSpeed.
// Works on the controller's own ramp clocks (t1, t2, t3), which other
// components may read.
class PlayerMovementRamp {
public:
    // Value a ramp clock takes on its first frame, so that the next frame
    // sees it as started (0 means not started).
    static constexpr float kStarted = 0.000001f;

    // One walk frame of `dt` seconds: CurrentVelocity and DeltaX.
    static void WalkStep(PlayerController& hero, float dt);
    // One run frame of `dt` seconds: CurrentVelocity and DeltaX2.
    static void RunStep(PlayerController& hero, float dt);
};

}  // namespace game
