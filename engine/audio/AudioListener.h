#pragma once

#include "engine/core/Component.h"

namespace engine {

// The ears of the scene, on the main camera: positional sources are heard
// from its position. The module uses the listener on the object tagged
// "MainCamera" and, failing that, the first enabled listener on an active
// object; with none, positional sources are heard as plain stereo ones.
class AudioListener : public Component {
public:
    // The listener the mixer hears with this frame, or null.
    static AudioListener* Current();

    static void Describe(TypeBuilder<AudioListener>& t);
};

}  // namespace engine
