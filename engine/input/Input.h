#pragma once

#include <vector>

#include "engine/core/Vector3.h"
#include "engine/input/Key.h"
#include "engine/input/Touch.h"

namespace engine {

// The current world's input as game code reads it. "This frame" means the
// events applied at the start of the current frame. Without a world every
// query answers false, zero or empty.
class Input {
public:
    // Button 0 is the primary pointer: the left mouse button or the primary
    // touch (a touch is a tap); 1 right, 2 middle.
    static bool ButtonPressed(int button);
    static bool ButtonReleased(int button);
    static bool ButtonHeld(int button);
    // The primary pointer in screen pixels, origin bottom-left, z 0.
    static Vector3 PointerPosition();
    // Fingers on the screen this frame, in the order they went down.
    static const std::vector<Touch>& Touches();
    static int TouchCount() { return static_cast<int>(Touches().size()); }
    static bool KeyPressed(Key key);
    static bool KeyReleased(Key key);
    static bool KeyHeld(Key key);
};

}  // namespace engine
