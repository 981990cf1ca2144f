/*
 * Works out a zone's state from two flag lists in GameData: steps, read through StepFlag, and
 * eventTriggers, read in CheckCondition and set in Done. CheckCondition looks at the zone's own
 * entry first, then at the main event, then at the condition or the fired flag. The results stay
 * in public fields and do not follow later flag changes, so CheckCondition has to run again before
 * they are relied on.
 */
#include "game/player/BaseEventTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameData.h"

namespace game {
namespace {

bool Inside(const std::vector<bool>& flags, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < flags.size();
}

}  // namespace

bool BaseEventTrigger::StepFlag(int index, const char* what) {
    const std::vector<bool>& steps = GameData::GetInstance()->steps;
    if (Inside(steps, index)) return steps[static_cast<std::size_t>(index)];
    // One flag serves all index checks of the zone, so after the first warning a second bad index
    // stays silent.
    if (!loggedBadIndex_) {
        engine::Log::Warning(gameObject().name, ": ", what, " ", index, " is outside the ", steps.size(),
                             " step flags; it counts as clear");
        loggedBadIndex_ = true;
    }
    return false;
}

void BaseEventTrigger::CheckCondition() {
    const std::vector<bool>& fired = GameData::GetInstance()->eventTriggers;
    if (!Inside(fired, stepIndex)) {
        // The zone could never record that it fired, so it must never fire.
        if (!loggedBadIndex_) {
            engine::Log::Warning(gameObject().name, ": event flag ", stepIndex, " is outside the ", fired.size(),
                                 " event flags; the zone never fires");
            loggedBadIndex_ = true;
        }
        // This early return leaves isDone and deactivate as they were.
        canBeTriggered = false;
        return;
    }
    // While the main event flag is clear, deactivate is not touched and keeps its earlier value.
    if (hasMainEventCondition && StepFlag(mainEventStepIndex, "main event flag")) {
        canBeTriggered = mainEventConditionSatisfy;
        deactivate = !mainEventConditionSatisfy;
    }
    // This replaces what the main event gave: it decides only `deactivate`.
    const bool hasFired = fired[static_cast<std::size_t>(stepIndex)];
    // With hasCondition set, the fired flag shows only in isDone: a fired zone whose condition
    // flag is set ends with both canBeTriggered and isDone true.
    canBeTriggered = hasCondition ? StepFlag(conditionIndex, "condition flag") : !hasFired;
    isDone = hasFired;
}

void BaseEventTrigger::Done() {
    isDone = true;
    std::vector<bool>& fired = GameData::GetInstance()->eventTriggers;
    if (Inside(fired, stepIndex)) fired[static_cast<std::size_t>(stepIndex)] = true;
}

void BaseEventTrigger::Describe(engine::TypeBuilder<BaseEventTrigger>& t) {
    t.Base<engine::Component>();
    using B = BaseEventTrigger;
    t.Field("hasMainEventCondition", &B::hasMainEventCondition);
    t.Field("mainEventConditionSatisfy", &B::mainEventConditionSatisfy);
    t.Field("mainEventStepIndex", &B::mainEventStepIndex);
    t.Field("hasCondition", &B::hasCondition);
    t.Field("conditionIndex", &B::conditionIndex);
    t.Field("stepIndex", &B::stepIndex);
    t.Field("canBeTriggered", &B::canBeTriggered);
    t.Field("isDone", &B::isDone);
    t.Field("deactivate", &B::deactivate);
    t.Method("CheckCondition", &B::CheckCondition);
    t.Method("Done", &B::Done);
}

}  // namespace game
