/*
 * Runs a sequence step that only waits: Execute starts the routine when CanStart allows it, and
 * the routine marks the step finished after the delay.
 */
#include "game/narrative/DelayEvent.h"

#include "engine/reflect/TypeBuilder.h"

namespace game {

void DelayEvent::Execute() {
    if (CanStart()) StartRoutine(Run());
}

engine::Routine DelayEvent::Run() {
    StepRun run(*this);
    co_await engine::WaitSeconds(delay);
    MarkFinished();
}

void DelayEvent::Describe(engine::TypeBuilder<DelayEvent>& t) {
    t.Base<SequentialEvent>();
    t.Field("delay", &DelayEvent::delay);
}

}  // namespace game
