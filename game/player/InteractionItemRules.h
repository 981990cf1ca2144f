#pragma once

namespace game {

class InteractionController;

// Whether an item object still offers its item when its scene starts: not
// when the hero holds the item, the output of its first combination, or
// any upgraded form of either; not when it is a held document; not when
// its step flag (the item's own, or the object's when it says so) is set,
// unless the object is always active.
class InteractionItemRules {
public:
    // Links followed along an upgrade chain before it counts as a loop in
    // the catalogue (logged, and the chain ends there).
    static constexpr int kMaxUpgradeChain = 64;

    static bool StillToBeHad(const InteractionController& object);
};

}  // namespace game
