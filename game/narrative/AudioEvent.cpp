/*
 * Plays a sound as a story step, finishing either right after the start or once the clip's length
 * has passed.
 */
#include "game/narrative/AudioEvent.h"

#include "engine/audio/AudioSource.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {

void AudioEvent::Execute() {
    if (CanStart()) StartRoutine(Run());
}

engine::Routine AudioEvent::Run() {
    StepRun run(*this);
    engine::AudioSource* played = source.get();
    if (!played || !played->clip) {
        // Names whichever is missing: the source itself, or its clip.
        FinishForMissing(played ? "the clip of source" : "source");
        co_return;
    }
    // Taken before the wait, so nothing touches the source afterwards, even if it is destroyed
    // while playing.
    const float length = played->clip->length();
    played->Play();
    if (hasNextWithoutDelay) {
        MarkFinished();
        co_return;
    }
    co_await engine::WaitSeconds(length);
    MarkFinished();
}

void AudioEvent::Describe(engine::TypeBuilder<AudioEvent>& t) {
    t.Base<SequentialEvent>();
    t.Field("source", &AudioEvent::source);
    t.Field("hasNextWithoutDelay", &AudioEvent::hasNextWithoutDelay);
}

}  // namespace game
