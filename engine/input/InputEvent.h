#pragma once

#include "engine/core/Vector2.h"
#include "engine/input/Key.h"

namespace engine {

// One raw input happening, from SDL, the scripted input or a test, applied
// to the input state at the start of a frame in the order they arrived.
struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, TouchBegin, TouchMove, TouchEnd, KeyDown, KeyUp };
    Kind kind = Kind::PointerMove;
    // Mouse button for pointer events: 0 primary (left), 1 right, 2 middle.
    int button = 0;
    // Finger id for touch events (0, 1, ...).
    int finger = 0;
    // Screen pixels, origin bottom-left (pointer and touch events).
    Vector2 position;
    Key key = Key::None;
};

}  // namespace engine
