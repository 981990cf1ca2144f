/*
 * Runs a sequence step that invokes its authored calls and reports itself finished on the next
 * frame, so whoever waits on it resumes after them.
 */
#include "game/narrative/ComponentEvent.h"

#include "engine/reflect/TypeBuilder.h"

namespace game {

void ComponentEvent::Execute() {
    if (CanStart()) StartRoutine(Run());
}

engine::Routine ComponentEvent::Run() {
    StepRun run(*this);
    OnComponentActivation.Invoke();
    co_await engine::NextFrame();
    MarkFinished();
}

void ComponentEvent::Describe(engine::TypeBuilder<ComponentEvent>& t) {
    t.Base<SequentialEvent>();
    t.Field("OnComponentActivation", &ComponentEvent::OnComponentActivation);
}

}  // namespace game
