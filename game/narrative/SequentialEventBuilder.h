#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/task/Routine.h"
#include "game/narrative/SequentialEvent.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

// Runs an authored list of steps one after another: a step starts only when
// the step before it reports finished. A story script starts the list with
// ExecuteEvents and polls `finished` once per frame.
class SequentialEventBuilder : public engine::Component {
public:
    // The run order; story scripts walk it to reset every step.
    std::vector<engine::Ref<SequentialEvent>> events;
    // eventId of the step most recently started.
    int currentEventId = 0;
    // Cleared when a run starts, set after its last step.
    bool finished = false;

    // Starts a run of the list as a timed routine on this object. The run
    // goes as far as it can inside the call: the first step, and each
    // following step that finishes at once, has started when this returns.
    // A second call during a run starts a second run beside it. Steps that
    // finished in an earlier run are passed over until they are reset, so a
    // rerun without resets finishes inside the call.
    void ExecuteEvents();

    static void Describe(engine::TypeBuilder<SequentialEventBuilder>& t);

private:
    engine::Routine RunEvents();
};

}  // namespace game
