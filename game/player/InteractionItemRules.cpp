/*
 * Decides whether an item object still has something to offer, by asking GameData what the hero
 * holds. StillToBeHad runs through the reasons against it and returns false at the first that
 * applies; when none does, the item is still to be had. The upgrade checks walk the catalogue's
 * links through HoldsAnUpgradeOf, once for the item itself and once for its first combination
 * output.
 */
#include "game/player/InteractionItemRules.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/GameData.h"
#include "game/core/InventoryItem.h"
#include "game/core/PostInteractionEventBase.h"
#include "game/player/InteractionController.h"

namespace game {
namespace {

InventoryItem* FirstCombinationOutput(const InventoryItem* entry) {
    if (!entry || entry->combines.empty()) return nullptr;
    return entry->combines.front().outputItem.get();
}

// Whether the hero holds any item of the upgrade chain that starts after
// `from`: its upgraded form, that one's, and so on while the one reached
// is itself upgradable (the first that is not ends the chain, included).
bool HoldsAnUpgradeOf(const InventoryItem& from, const GameData& data, const engine::GameObject& owner) {
    const InventoryItem* reached = from.upgradedItem.get();
    // When `from` upgrades to B and B to C, with B Upgradable and C not, B and C are tested and
    // the walk ends. A loop would never end by itself, so the count stops it after 64 tests.
    for (int links = 0; reached; ++links) {
        if (links == InteractionItemRules::kMaxUpgradeChain) {
            engine::Log::Warning(owner.name, ": the upgrade chain of \"", from.itemName, "\" loops in the catalogue");
            return false;
        }
        if (data.HasItem(reached->itemName)) return true;
        if (reached->type != ItemType::Upgradable) return false;
        reached = reached->upgradedItem.get();
    }
    return false;
}

}  // namespace

bool InteractionItemRules::StillToBeHad(const InteractionController& object) {
    const BaseItem* item = object.item.get();
    if (!item) {
        engine::Log::Warning(object.gameObject().name, ": an item interaction without an item");
        return true;
    }
    const GameData& data = *GameData::GetInstance();
    const InventoryItem* entry = data.ConvertToInventoryItem(*item);
    const InventoryItem* output = FirstCombinationOutput(entry);

    if (data.HasItem(*item)) return false;
    if (data.IsUsedForCombine(*item) && output && data.HasItem(*output)) return false;
    if (data.HasDocument(*item)) return false;
    // alwaysActive lifts the step flag alone; the held-item checks before and after it still
    // count.
    if (item->hasStepIndex && !object.alwaysActive) {
        const int flag = object.useInteractionStepIndexForPickedUpItem ? object.stepIndex : item->stepIndex;
        if (PostInteractionEventBase::ReadStep(flag)) return false;
    }
    if (item->type == ItemType::Upgradable && entry && HoldsAnUpgradeOf(*entry, data, object.gameObject())) return false;
    if (output && output->type == ItemType::Upgradable && HoldsAnUpgradeOf(*output, data, object.gameObject()))
        return false;
    return true;
}

}  // namespace game
