#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "engine/input/InputEvent.h"

union SDL_Event;

namespace engine {

class World;

// Reads SDL's event queue into input events while a window exists: mouse,
// fingers and keys, converted to screen pixels with the origin at the
// bottom left; a window close asks the world to quit.
class SdlInput {
public:
    using Listener = std::function<void(const SDL_Event&)>;

    // Whether SDL video is up (a window may exist); polling does nothing otherwise.
    static bool Available();
    // Takes every pending SDL event; each is also shown to the listeners.
    void Poll(World& world, const std::vector<Listener>& listeners, std::vector<InputEvent>& out);
    // The key of an SDL key code; Key::None for keys the game does not read.
    static Key KeyFromSdl(std::int32_t sdlKey);

private:
    // SDL finger ids are large device numbers; the game sees small ones.
    int FingerFor(std::int64_t sdlFinger, bool begin);
    void Translate(const SDL_Event& e, World& world, std::vector<InputEvent>& out);

    std::map<std::int64_t, int> fingers_;
};

}  // namespace engine
