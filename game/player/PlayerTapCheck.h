#pragma once

#include "engine/core/Layers.h"

namespace game {

// The played character's tap on the world, the hero's or the companion's:
// in a frame in which the primary pointer went down and no modal screen is
// open, the first collider under the pointer on the character's
// interactable layers is handed to its interaction when it is a solid
// collider and the interaction is ready. Taps on the on-screen controls
// are not filtered out; the ray is cast only in such a frame.
class PlayerTapCheck {
public:
    // `whatIsInteractable`: the layers the ray tests. Needs a main camera;
    // without one it does nothing.
    static void Run(engine::LayerMask whatIsInteractable);
};

}  // namespace game
