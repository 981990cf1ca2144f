#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/task/Routine.h"

namespace engine {
class AudioSource;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

// Fades a music track out near its end and, when looping, starts it again
// and fades it back in. Story scripts silence it for good with StopFade.
class VolumeControl : public engine::Component {
public:
    // The music source.
    engine::Ref<engine::AudioSource> audioSource;
    // Percent of the clip's length at which the fade-out starts.
    float fadeOutPercentage = 80;
    // Volume change per second (the fade-out spreads it over the time left).
    float fadeSpeed = 1;
    // After fading out: 1 s of silence, the clip again from its start, and a fade back in.
    bool loop = false;
    // A fade is running.
    bool isFading = false;
    // The music has been told to stop; no new fade starts.
    bool stopFade = false;

    // Stops a running fade and fades the volume to 0 over 1.5 s; the source
    // keeps playing silently from then on.
    void StopFade();

    // The fade-out check.
    void OnFrame() override;
    // Stops a running fade. A fade cut short would leave the volume part-way
    // and every later fade refused: the start volume comes back (or, once
    // told to stop, silence).
    void OnDisable() override;

    static void Describe(engine::TypeBuilder<VolumeControl>& t);

private:
    engine::Routine FadeOutAndLoop();
    engine::Routine FadeToSilence();

    float startVolume_ = 1;
    engine::RoutineHandle fade_;
    engine::RoutineHandle silence_;
};

}  // namespace game
