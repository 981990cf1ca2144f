#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/Picture.h"

namespace game {

// What kind of entry an item is; the inventory screen and the drop targets
// branch on it.
enum class ItemType { Usable = 0, Puzzle = 1, Key = 2, Docs = 3, Simple = 4, Combine = 5, Upgradable = 6 };

// The common part of carriable items and readable documents: an authored
// entry whose `itemName` is its id.
class BaseItem : public engine::Asset {
public:
    // The entry's id and its shown name (Persian).
    std::string itemName;
    // Description shown in the inventory.
    std::string itemInfo;
    // Numeric id; combining and the entry form of GameData::RemoveItem match on it.
    int itemId = 0;
    // Inventory icon.
    Picture itemIcon;
    // The item has a step flag: its pick-up object hides itself once the flag is set.
    bool hasStepIndex = false;
    // Index into GameData::steps of that flag.
    int stepIndex = 0;
    // Taking the item sets steps[stepIndex].
    bool saveStepIndexOnPickUp = false;
    // A single-use item stays in the inventory after use.
    bool nonRemovable = false;
    // Remaining uses; -1 means single use. Lives on the shared entry and is not
    // saved: it is back to its authored value at the next start of the game.
    int multipleUse = -1;
    // Step flags that must all be set for the item to count as fully used.
    std::vector<int> multipleStepIndex;
    // The kind of entry.
    ItemType type = ItemType::Usable;

    // True when `multipleStepIndex` is not empty and every flag it lists is
    // set in the game state; a listed index outside the flags counts as unset.
    bool IsFullyUsed() const;

    // Hooks no entry type overrides and nothing calls; kept for the entry
    // interface that authored types share.
    virtual void Use() {}
    virtual void Upgrade() {}

    static void Describe(engine::TypeBuilder<BaseItem>& t) {
        t.Base<engine::Asset>();
        t.Field("itemName", &BaseItem::itemName);
        t.Field("itemInfo", &BaseItem::itemInfo);
        t.Field("itemId", &BaseItem::itemId);
        t.Field("itemIcon", &BaseItem::itemIcon);
        t.Field("hasStepIndex", &BaseItem::hasStepIndex);
        t.Field("stepIndex", &BaseItem::stepIndex);
        t.Field("saveStepIndexOnPickUp", &BaseItem::saveStepIndexOnPickUp);
        t.Field("nonRemovable", &BaseItem::nonRemovable);
        t.Field("multipleUse", &BaseItem::multipleUse);
        t.Field("multipleStepIndex", &BaseItem::multipleStepIndex);
        t.Field("type", &BaseItem::type);
    }
};

}  // namespace game
