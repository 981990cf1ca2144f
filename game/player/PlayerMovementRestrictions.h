#pragma once

namespace game {

// Limits on the hero's movement set by his modes (a lit lantern, injury).
enum class PlayerMovementRestrictions {
    noRestrictions = 0,
    // The run button is not offered.
    noRun = 1,
};

}  // namespace game
