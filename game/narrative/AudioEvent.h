#pragma once

#include "engine/core/Ref.h"
#include "engine/task/Routine.h"
#include "game/narrative/SequentialEvent.h"

namespace engine {
class AudioSource;
}

namespace game {

// Plays a sound source; the step never stops it. Finished at once with
// hasNextWithoutDelay, otherwise after the clip's length in game time.
class AudioEvent : public SequentialEvent {
public:
    // The source played; required, with a clip.
    engine::Ref<engine::AudioSource> source;
    // Let the next step start at once instead of waiting for the clip.
    bool hasNextWithoutDelay = false;

    void Execute() override;

    static void Describe(engine::TypeBuilder<AudioEvent>& t);

private:
    engine::Routine Run();
};

}  // namespace game
