#pragma once

#include <string>
#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/player/DressPassive.h"
#include "game/player/IOutfitPassives.h"

namespace engine {
class GameObject;
class SpriteRenderer;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

// The hero's outfits, on his object: four main outfits, each a set of
// renderer groups on his skeleton with a passive effect, and further
// outfits of one group each. The outfit worn is kept in
// GameData.loadOutIndex and saved with the next save.
class ZedidDressController : public engine::Component, public IOutfitPassives {
public:
    // Outfits 0 to 3; further outfit k is entry k - 4 of otherLoadouts.
    static constexpr int kMainOutfits = 4;

    // A group of renderers shown or hidden together.
    struct Loadout {
        // The group is shown.
        bool activeRoot = true;
        // The renderer at `index` shows only once step flag
        // stepIndexToActivate is set (0: always).
        bool hasIndex = false;
        int stepIndexToActivate = 0;
        int index = 0;
        std::vector<engine::Ref<engine::SpriteRenderer>> renderers;
        // The passive of a further outfit.
        engine::AssetRef<DressPassive> passiveAbility;

        static void Describe(engine::TypeBuilder<Loadout>& t);
    };

    // A main outfit: its groups and its passive.
    struct LoadoutObject {
        std::string name;
        Loadout bondages, bloods, dirts, jackets, hoodies, turtlenecks, hand_L, hand_R, items, legs;
        // The outfit in use.
        bool active = false;
        engine::AssetRef<DressPassive> passiveAbility;

        static void Describe(engine::TypeBuilder<LoadoutObject>& t);
    };

    std::vector<LoadoutObject> loadouts;
    std::vector<Loadout> otherLoadouts;
    // Kept for authored data; not used.
    engine::Ref<engine::GameObject> player;
    // Cleared once an outfit has been put on.
    bool changing = true;
    // Kept for authored data; not used or not read.
    bool changed = false;
    bool tryingToChange = true;
    int frameCounter = 0;

    // Takes off outfit `current`, puts on outfit `index` and moves the
    // hero's passive from the one to the other. An index outside the
    // outfits is refused (logged) and what is worn stays.
    void ChangeDress(int index, int current);

    // IOutfitPassives
    int GetCurrentLoadoutIndex() override;
    DressPassive* MainLoadoutPassive(int index) override;
    DressPassive* OtherLoadoutPassive(int index) override;

    // Whether `index` names an outfit of the lists.
    bool IsOutfit(int index) const;

    void OnCreated() override;

    static void Describe(engine::TypeBuilder<ZedidDressController>& t);

private:
    static void SwitchAll(Loadout& group, bool on);
    // Shows the group as authored, its gated piece by its step flag.
    static void ChangeRenderers(Loadout& group);
    // The five groups an outfit change switches.
    template <class F> static void ForChangedGroups(LoadoutObject& outfit, F&& f);
};

}  // namespace game
