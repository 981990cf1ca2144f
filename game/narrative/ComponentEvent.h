#pragma once

#include "engine/reflect/EventList.h"
#include "engine/task/Routine.h"
#include "game/narrative/SequentialEvent.h"

namespace game {

// Makes authored calls at once, in list order; finished one frame later.
class ComponentEvent : public SequentialEvent {
public:
    // An authored list of calls without an argument.
    using ComponentActivateEvent = engine::EventList<>;

    ComponentActivateEvent OnComponentActivation;

    void Execute() override;

    static void Describe(engine::TypeBuilder<ComponentEvent>& t);

private:
    engine::Routine Run();
};

}  // namespace game
