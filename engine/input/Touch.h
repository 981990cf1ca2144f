#pragma once

#include "engine/core/Vector2.h"

namespace engine {

// Where a finger is in its life on the screen during this frame.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen, as Input::Touches() lists it.
struct Touch {
    // Small number that stays the same while the finger is down (0 for the
    // first finger, then the lowest free number).
    int fingerId = 0;
    // Screen pixels, origin bottom-left.
    Vector2 position;
    // Pixels moved since the last frame.
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
