/*
 * Shows and hides the renderers that make up the hero's outfit, and keeps the saved outfit number
 * and his passive in step with them. Numbers below kMainOutfits index loadouts, where the active
 * flag marks the one worn; higher ones index otherLoadouts after 4 is subtracted. Creation puts on
 * the saved outfit through ChangeDress, which hides the old one, resets the passive, shows the new
 * one and applies its passive last.
 */
#include "game/player/ZedidDressController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameData.h"
#include "game/player/PlayerController.h"

namespace game {

namespace {

// A flag index outside the flags counts as a clear flag.
bool StepSet(int index) {
    const std::vector<bool>& steps = GameData::GetInstance()->steps;
    return index >= 0 && index < static_cast<int>(steps.size()) && steps[static_cast<std::size_t>(index)];
}

}  // namespace

// Taking off and putting on both go through this one list, so they cannot disagree about which
// groups a change touches. The groups are passed by reference, so f works on the outfit itself.
template <class F> void ZedidDressController::ForChangedGroups(LoadoutObject& outfit, F&& f) {
    // bloods, hand_L, hand_R, items and legs are never switched by a change.
    for (Loadout* group : {&outfit.bondages, &outfit.dirts, &outfit.jackets, &outfit.hoodies, &outfit.turtlenecks})
        f(*group);
}

void ZedidDressController::SwitchAll(Loadout& group, bool on) {
    for (auto& r : group.renderers)
        if (engine::SpriteRenderer* renderer = r.get()) renderer->SetEnabled(on);
}

void ZedidDressController::ChangeRenderers(Loadout& group) {
    for (std::size_t i = 0; i < group.renderers.size(); ++i) {
        engine::SpriteRenderer* renderer = group.renderers[i].get();
        // Empty slots are skipped but still counted, so that group.index keeps pointing at the
        // same entry.
        if (!renderer) continue;
        // Take three renderers, activeRoot true, index 1 and step 7: entries 0 and 2 show, and
        // entry 1 shows only if flag 7 is set. The gated entry ignores activeRoot, so it can show
        // in a group that is otherwise hidden. Flags are read now; one set later takes effect at
        // the next change.
        bool on = group.activeRoot;
        if (group.hasIndex && static_cast<int>(i) == group.index)
            on = group.stepIndexToActivate == 0 || StepSet(group.stepIndexToActivate);
        renderer->SetEnabled(on);
    }
}

void ZedidDressController::OnCreated() {
    const int saved = GameData::GetInstance()->loadOutIndex;
    if (!IsOutfit(saved)) {
        // A save from elsewhere may name an outfit this hero lacks: dress him in the first.
        engine::Log::Warning(gameObject().name, ": saved outfit ", saved, " is not an outfit; wearing outfit 0");
        // If the saved number is 4 or more, it comes back as the current outfit, and ChangeDress
        // then hides the further outfits before dressing him in outfit 0.
        ChangeDress(0, GetCurrentLoadoutIndex());
        return;
    }
    ChangeDress(saved, GetCurrentLoadoutIndex());
}

bool ZedidDressController::IsOutfit(int index) const {
    if (index < 0) return false;
    // The two ranges are tested apart. With 3 main and 2 further outfits, 0 to 2 and 4 to 5 are
    // valid, while 3 is refused because the further ones start at 4 whatever the size of loadouts.
    if (index < kMainOutfits) return index < static_cast<int>(loadouts.size());
    return index - kMainOutfits < static_cast<int>(otherLoadouts.size());
}

void ZedidDressController::ChangeDress(int index, int current) {
    if (!IsOutfit(index)) {
        engine::Log::Warning(gameObject().name, ": outfit ", index, " is not an outfit; keeping what is worn");
        return;
    }
    // Any current number from 4 up hides all further outfits, so it need not be a valid entry. A
    // number that fits neither branch hides nothing.
    if (current >= kMainOutfits) {
        for (Loadout& group : otherLoadouts) SwitchAll(group, false);
    } else if (current >= 0 && current < static_cast<int>(loadouts.size())) {
        ForChangedGroups(loadouts[static_cast<std::size_t>(current)], [](Loadout& g) { SwitchAll(g, false); });
    }
    PlayerController* hero = gameObject().GetComponent<PlayerController>();
    // The old passive is reset before loadOutIndex and the active flags change, so a call to
    // GetCurrentLoadoutIndex during the reset does not yet see the new outfit.
    if (hero) hero->SetPlayerDressPassivesToDefault();
    GameData& data = *GameData::GetInstance();

    if (index >= kMainOutfits) {
        // Repeated here for a change from a main outfit, where the step above left these groups
        // alone; only one further outfit may show at a time.
        for (Loadout& group : otherLoadouts) SwitchAll(group, false);
        ChangeRenderers(otherLoadouts[static_cast<std::size_t>(index - kMainOutfits)]);
        data.loadOutIndex = index;
    } else {
        // Leaves exactly one active flag set, which is what GetCurrentLoadoutIndex searches for.
        for (std::size_t i = 0; i < loadouts.size(); ++i) loadouts[i].active = static_cast<int>(i) == index;
        data.loadOutIndex = index;
        ForChangedGroups(loadouts[static_cast<std::size_t>(index)], [](Loadout& g) { ChangeRenderers(g); });
        changing = false;
    }
    // Before the hero's first frame no passive is in force: that frame applies it.
    if (hero && hero->currentPassive) hero->SetPlayerDressPassives();
}

// For main outfits the active flags decide, not the saved number. On creation with 2 saved and
// outfit 0 flagged active, this returns 0, so ChangeDress takes off 0 and puts on 2. With no flag
// set, outfit 0 is assumed.
int ZedidDressController::GetCurrentLoadoutIndex() {
    const int saved = GameData::GetInstance()->loadOutIndex;
    if (saved >= kMainOutfits) return saved;
    for (std::size_t i = 0; i < loadouts.size(); ++i)
        if (loadouts[i].active) return static_cast<int>(i);
    return 0;
}

DressPassive* ZedidDressController::MainLoadoutPassive(int index) {
    if (index < 0 || index >= static_cast<int>(loadouts.size())) return nullptr;
    return loadouts[static_cast<std::size_t>(index)].passiveAbility.get();
}

// The index is a position in otherLoadouts, not an outfit number: outfit 5 is asked for as 1.
// Outside the list the result is null, as for the main outfits.
DressPassive* ZedidDressController::OtherLoadoutPassive(int index) {
    if (index < 0 || index >= static_cast<int>(otherLoadouts.size())) return nullptr;
    return otherLoadouts[static_cast<std::size_t>(index)].passiveAbility.get();
}

void ZedidDressController::Loadout::Describe(engine::TypeBuilder<Loadout>& t) {
    t.Field("activeRoot", &Loadout::activeRoot);
    t.Field("hasIndex", &Loadout::hasIndex);
    t.Field("stepIndexToActivate", &Loadout::stepIndexToActivate);
    t.Field("index", &Loadout::index);
    t.Field("renderers", &Loadout::renderers);
    t.Field("passiveAbility", &Loadout::passiveAbility);
}

void ZedidDressController::LoadoutObject::Describe(engine::TypeBuilder<LoadoutObject>& t) {
    using L = LoadoutObject;
    t.Field("name", &L::name);
    t.Field("bondages", &L::bondages);
    t.Field("bloods", &L::bloods);
    t.Field("dirts", &L::dirts);
    t.Field("jackets", &L::jackets);
    t.Field("hoodies", &L::hoodies);
    t.Field("turtlenecks", &L::turtlenecks);
    t.Field("hand_L", &L::hand_L);
    t.Field("hand_R", &L::hand_R);
    t.Field("items", &L::items);
    t.Field("legs", &L::legs);
    t.Field("active", &L::active);
    t.Field("passiveAbility", &L::passiveAbility);
}

void ZedidDressController::Describe(engine::TypeBuilder<ZedidDressController>& t) {
    t.Base<engine::Component>();
    using Z = ZedidDressController;
    t.Field("loadouts", &Z::loadouts);
    t.Field("otherLoadouts", &Z::otherLoadouts);
    t.Field("player", &Z::player);
    t.Field("changing", &Z::changing);
    t.Field("changed", &Z::changed);
    t.Field("tryingToChange", &Z::tryingToChange);
    t.Field("frameCounter", &Z::frameCounter);
}

}  // namespace game
