/*
 * Walks a list of steps in order, starting each and then checking its state once per frame until
 * it is finished. The steps drive their own routines; this loop only reads eventState, so a step
 * that finishes early releases the next one while its work continues.
 */
#include "game/narrative/SequentialEventBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {

void SequentialEventBuilder::ExecuteEvents() { StartRoutine(RunEvents()); }

engine::Routine SequentialEventBuilder::RunEvents() {
    using State = SequentialEvent::State;
    // Cleared before the first wait, so a script polling after ExecuteEvents does not see the
    // previous run's result.
    finished = false;
    for (std::size_t i = 0; i < events.size(); ++i) {
        SequentialEvent* step = events[i].get();
        if (!step) {
            engine::Log::Warning("SequentialEventBuilder on ", gameObject().name, ": events[", i,
                                 "] is missing; passed over");
            continue;
        }
        currentEventId = step->eventId;
        step->Execute();
        // A step whose Execute does nothing, as in the base class, stays created; waiting for it
        // would never end.
        if (step->eventState == State::created) {
            engine::Log::Warning("SequentialEventBuilder on ", gameObject().name, ": events[", i, "] (",
                                 step->typeName(), ") did not start; passed over");
            continue;
        }
        // Cannot hang: every step's routine ends with the step finished, by
        // itself or, when it is stopped, through its StepRun; a destroyed
        // step counts as finished.
        while (i < events.size() && events[i] && events[i]->eventState != State::finished) co_await engine::NextFrame();
    }
    // An empty list, or one with only missing entries, gets here without waiting a frame.
    finished = true;
}

void SequentialEventBuilder::Describe(engine::TypeBuilder<SequentialEventBuilder>& t) {
    t.Base<engine::Component>();
    t.Field("events", &SequentialEventBuilder::events);
    t.Field("currentEventId", &SequentialEventBuilder::currentEventId);
    t.Field("finished", &SequentialEventBuilder::finished);
    t.Method("ExecuteEvents", &SequentialEventBuilder::ExecuteEvents);
}

}  // namespace game
