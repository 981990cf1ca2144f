#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

// The base of the one-shot trigger zones. Whether a zone may fire, should
// switch itself off or has fired is worked out from step flags and from its
// own fired flag, entry `stepIndex` of GameData.eventTriggers, which is
// saved with the game: a zone fires once per game.
class BaseEventTrigger : public engine::Component {
public:
    // A main event (step flag mainEventStepIndex) decides whether the zone stays.
    bool hasMainEventCondition = false;
    // Once the main event has happened the zone stays when set, and is
    // switched off (`deactivate`) when clear.
    bool mainEventConditionSatisfy = false;
    // Step flag of the main event.
    int mainEventStepIndex = 0;
    // The zone may fire only while step flag conditionIndex is set.
    bool hasCondition = false;
    int conditionIndex = 0;
    // Index into GameData.eventTriggers of the zone's own fired flag.
    int stepIndex = 0;
    // The zone may fire now (worked out by CheckCondition).
    bool canBeTriggered = false;
    // The zone has fired (its fired flag, read by CheckCondition).
    bool isDone = false;
    // The zone should switch itself off (acted on by the tiredness zone).
    bool deactivate = false;

    // Recomputes canBeTriggered, deactivate and isDone from the flags. A flag
    // index outside the flags counts as a clear flag, and a zone whose own
    // fired flag lies outside them never fires; each is logged once.
    void CheckCondition();
    // The zone has fired: isDone and its fired flag set.
    void Done();

    static void Describe(engine::TypeBuilder<BaseEventTrigger>& t);

private:
    // Step flag `index`, false (logged once per zone) outside the flags.
    bool StepFlag(int index, const char* what);
    bool loggedBadIndex_ = false;
};

}  // namespace game
