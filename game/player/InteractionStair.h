#pragma once

namespace engine {
class Routine;
}

namespace game {

class InteractionController;

// A Stair object: the tap carries the hero (or the played companion) to
// another floor of the same scene behind the in-scene fader. At the tap
// the fader fades out and in over 2 s, the camera stops following and the
// stair sound plays; 1 s later, behind the black, the walker gets the
// floor's level ends, stands at the arrival point facing the authored way
// (the following companion with him when asked) and the camera is put over
// it; 1 s after that the sound stops, the fader lets go and the camera
// follows again.
class InteractionStair {
public:
    // Seconds of the fader's fade-out-and-in.
    static constexpr float kFadeSeconds = 2;
    // Seconds from the tap to the arrival, and from the arrival to the end.
    static constexpr float kStepSeconds = 1;

    // The tap: nothing while a teleport is under way.
    static void Climb(InteractionController& stair);

private:
    static engine::Routine Teleport(InteractionController& stair);
    static engine::Routine Finish(InteractionController& stair);
    static void Arrive(InteractionController& stair);
};

}  // namespace game
