#pragma once

namespace game {

class PlayerController;

// The hero's level ends: the stop test against the boundary objects, and
// the movement-block zones built once at each of them.
class PlayerBoundaries {
public:
    // Added to the block's distance from its level end, world units, beyond
    // half the hero's trigger width.
    static constexpr float kBlockMargin = 0.45f;

    // Whether a step of `step` world units in the facing direction ends
    // closer than `threshold` to a level end standing at exactly the hero's
    // height (a level end at any other height never stops him).
    static bool Hit(PlayerController& hero, float threshold, float step);
    // Makes the movement-block zone of each level end that has none yet:
    // even entries (right ends) block walking right, odd ones walking left.
    // Blocks already made stay where they are.
    static void UpdateBlocks(PlayerController& hero);
};

}  // namespace game
