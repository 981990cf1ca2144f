/*
 * Switches the chase interactions on or off at creation, according to ConditionsMet. The check is
 * made once, so a condition met later does not show until OnCreated runs again.
 */
#include "game/story/basement/CheckForRiduChaseConditions.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/BaseItem.h"
#include "game/core/GameData.h"
#include "game/core/PostInteractionEventBase.h"

namespace game {

bool CheckForRiduChaseConditions::ConditionsMet() const {
    const BaseItem* screw = screwDriver.get();
    const BaseItem* walkie = walkieTalkie.get();
    // The null tests come first, so an unset item counts as not met. The screwdriver is looked up
    // with HasItem, the walkie-talkie by the step at its stepIndex.
    return screw && walkie && GameData::GetInstance()->HasItem(*screw) &&
           PostInteractionEventBase::ReadStep(walkie->stepIndex);
}

void CheckForRiduChaseConditions::OnCreated() {
    const bool offered = ConditionsMet();
    // The state is written both ways, so an interaction authored as active is switched off when
    // the conditions fail.
    for (const auto& interaction : chaseInteractions)
        if (engine::GameObject* o = interaction.get()) o->SetActive(offered);
}

void CheckForRiduChaseConditions::Describe(engine::TypeBuilder<CheckForRiduChaseConditions>& t) {
    using S = CheckForRiduChaseConditions;
    t.Base<engine::Component>();
    t.Field("screwDriver", &S::screwDriver);
    t.Field("walkieTalkie", &S::walkieTalkie);
    t.Field("chaseInteractions", &S::chaseInteractions);
}

}  // namespace game
