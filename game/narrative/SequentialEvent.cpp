/*
 * Holds the state changes that step kinds share, so that a list waiting on a step is released
 * however the step ends. CanStart admits a step, StepRun marks it started for the life of its
 * routine, and normal, skipped and interrupted endings all go through MarkFinished.
 */
#include "game/narrative/SequentialEvent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {

SequentialEvent::StepRun::StepRun(SequentialEvent& step) : step_(&step) {
    step.eventState = State::started;
}

SequentialEvent::StepRun::~StepRun() {
    SequentialEvent* step = step_.get();
    // A step already finished, or reset to created while its routine ran, is left as it is.
    if (!step || step->eventState != State::started) return;
    // Marking comes before the destruction test, so the step is finished even when nothing is
    // logged.
    step->MarkFinished();
    // A step that goes with its object (a scene unloading) is no fault.
    if (step->gameObject().isBeingDestroyed()) return;
    engine::Log::Warning(step->typeName(), " on ", step->gameObject().name,
                         ": stopped before it finished (its object was deactivated); counted as finished");
}

bool SequentialEvent::CanStart() {
    // A repeated Execute on a started or finished step does nothing until ResetEvent.
    if (eventState != State::created) return false;
    if (gameObject().activeInHierarchy()) return true;
    engine::Log::Warning(typeName(), " on ", gameObject().name,
                         ": its object is inactive, so the step cannot run; counted as finished");
    MarkFinished();
    return false;
}

void SequentialEvent::MarkFinished() {
    next = true;
    eventState = State::finished;
}

void SequentialEvent::FinishForMissing(std::string_view link) {
    engine::Log::Warning(typeName(), " on ", gameObject().name, ": ", link, " is not set; the step is skipped");
    MarkFinished();
}

void SequentialEvent::Describe(engine::TypeBuilder<SequentialEvent>& t) {
    t.Base<engine::Component>();
    t.Field("type", &SequentialEvent::type);
    t.Field("eventState", &SequentialEvent::eventState);
    t.Field("eventId", &SequentialEvent::eventId);
    t.Field("next", &SequentialEvent::next);
    t.Method("Execute", &SequentialEvent::Execute);
    t.Method("ResetEvent", &SequentialEvent::ResetEvent);
}

}  // namespace game
