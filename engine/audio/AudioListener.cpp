#include "engine/audio/AudioListener.h"

#include "engine/core/Lookup.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

void AudioListener::Describe(TypeBuilder<AudioListener>& t) { t.Base<Component>(); }

AudioListener* AudioListener::Current() {
    AudioListener* first = nullptr;
    for (AudioListener* l : FindAll<AudioListener>()) {
        if (!l->enabled()) continue;
        if (l->gameObject().CompareTag("MainCamera")) return l;
        if (!first) first = l;
    }
    return first;
}

}  // namespace engine
