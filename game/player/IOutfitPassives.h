#pragma once

namespace game {

class DressPassive;

// What the hero needs of the outfit component on his object: which outfit
// he wears and the passive effect of each outfit. The outfit component
// implements it; a hero without one wears no passive.
class IOutfitPassives {
public:
    virtual ~IOutfitPassives() = default;
    // The outfit worn: 0 to 3 the main outfits, 4 and up the further ones
    // (further outfit k is entry k - 4 of that list).
    virtual int GetCurrentLoadoutIndex() = 0;
    // The passive of main outfit `index`; null when there is none or the
    // index is outside the list.
    virtual DressPassive* MainLoadoutPassive(int index) = 0;
    // The passive of entry `index` of the further outfits; null likewise.
    virtual DressPassive* OtherLoadoutPassive(int index) = 0;

    // The passive of outfit `index` (main or further); null when it has none.
    DressPassive* PassiveOf(int index) {
        if (index >= 4) return OtherLoadoutPassive(index - 4);
        return index >= 0 ? MainLoadoutPassive(index) : nullptr;
    }
    // The passive of the outfit worn.
    DressPassive* WornPassive() { return PassiveOf(GetCurrentLoadoutIndex()); }
};

}  // namespace game
