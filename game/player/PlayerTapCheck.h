#pragma once

namespace game {

class PlayerController;

// The hero's tap on the world: in a frame in which the primary pointer went
// down and no modal screen is open, the first collider under the pointer on
// the hero's interactable layers is handed to its interaction when it is a
// solid collider and the interaction is ready. Taps on the on-screen
// controls are not filtered out; the ray is cast only in such a frame.
class PlayerTapCheck {
public:
    // Needs a main camera; without one it does nothing.
    static void Run(PlayerController& hero);
};

}  // namespace game
