#pragma once

#include "engine/task/Routine.h"
#include "game/narrative/SequentialEvent.h"

namespace game {

// A pause in a sequence: finished after `delay` seconds of game time.
class DelayEvent : public SequentialEvent {
public:
    // Seconds of game time; 0 or less waits one frame.
    float delay = 0;

    void Execute() override;

    static void Describe(engine::TypeBuilder<DelayEvent>& t);

private:
    engine::Routine Run();
};

}  // namespace game
