/*
 * Passes the authored step index on to GameData, and registers Switch by name so that a button's
 * click list can call it.
 */
#include "game/core/SampleStepSwitch.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameData.h"

namespace game {

void SampleStepSwitch::Switch() { GameData::GetInstance()->SaveStepIndex(stepIndex); }

void SampleStepSwitch::Describe(engine::TypeBuilder<SampleStepSwitch>& t) {
    t.Base<engine::Component>();
    t.Field("stepIndex", &SampleStepSwitch::stepIndex);
    t.Method("Switch", &SampleStepSwitch::Switch);
}

}  // namespace game
