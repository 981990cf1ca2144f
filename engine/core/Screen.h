#pragma once

namespace engine {

// The size in pixels of the window or the offscreen surface.
class Screen {
public:
    static int Width();
    static int Height();
};

}  // namespace engine
