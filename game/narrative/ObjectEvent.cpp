/*
 * Applies an active state to one object from a step routine, then lets a frame pass before
 * reporting finished.
 */
#include "game/narrative/ObjectEvent.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {

void ObjectEvent::Execute() {
    if (CanStart()) StartRoutine(Run());
}

engine::Routine ObjectEvent::Run() {
    StepRun run(*this);
    engine::GameObject* target = _gameObject.get();
    if (!target) {
        FinishForMissing("_gameObject");
        co_return;
    }
    // If this switches off the step's own object, the routine stops and StepRun counts the step as
    // finished.
    target->SetActive(setActive);
    co_await engine::NextFrame();
    MarkFinished();
}

void ObjectEvent::Describe(engine::TypeBuilder<ObjectEvent>& t) {
    t.Base<SequentialEvent>();
    t.Field("_gameObject", &ObjectEvent::_gameObject);
    t.Field("setActive", &ObjectEvent::setActive);
}

}  // namespace game
