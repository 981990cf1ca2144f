/*
 * Tells whether an item is used up by looking up its listed step flags in the shared game state,
 * stopping at the first unset one.
 */
#include "game/core/BaseItem.h"

#include "game/core/GameData.h"

namespace game {

bool BaseItem::IsFullyUsed() const {
    if (multipleStepIndex.empty()) return false;
    const std::vector<bool>& steps = GameData::GetInstance()->steps;
    for (int index : multipleStepIndex)
        if (index < 0 || static_cast<std::size_t>(index) >= steps.size() || !steps[static_cast<std::size_t>(index)])
            return false;
    return true;
}

}  // namespace game
