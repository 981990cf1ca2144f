#pragma once

#include <string_view>

namespace engine {

// What an animator tells of one of its states at a moment: hooks get it
// on enter and exit, game code reads it through Animator::CurrentState.
struct AnimatorStateInfo {
    // The state's authored name; empty when there is no such state (no
    // controller, or no transition in progress for NextState). It points
    // into the controller asset, which lives as long as the world.
    std::string_view name;
    // State time over clip length: 0 at the start, 1 at the end of the first
    // pass; keeps growing, so its integer part counts the loops played.
    float normalizedTime = 0;
    // Length of the state's clip in seconds at speed 1 (1 for a state
    // without a clip).
    float length = 0;
    // The state's speed times its speed parameter times the animator's speed.
    float speed = 1;
    // Whether the state loops its clip.
    bool loop = false;

    // True when this is the state with exactly that name.
    bool IsName(std::string_view stateName) const { return !name.empty() && name == stateName; }
};

}  // namespace engine
