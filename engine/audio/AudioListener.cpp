/*
 * Chooses whose ears positional sound uses with two searches over the component index: the first
 * wants an enabled listener with the camera tag, the second any enabled one.
 */
#include "engine/audio/AudioListener.h"

#include "engine/core/ComponentIndex.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

void AudioListener::Describe(TypeBuilder<AudioListener>& t) { t.Base<Component>(); }

AudioListener* AudioListener::Current() {
    if (auto* onCamera = FindFirstIndexed<AudioListener>(
            [](const AudioListener& l) { return l.enabled() && l.gameObject().CompareTag("MainCamera"); }))
        return onCamera;
    return FindFirstIndexed<AudioListener>([](const AudioListener& l) { return l.enabled(); });
}

}  // namespace engine
