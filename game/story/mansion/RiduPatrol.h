#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class PostActionStart;

// Ridu patrols the upper floor from the moment the lantern is picked up
// until the clocks are solved. At each scene start it re-arms the patrol
// (the lantern script's authored calls do the arming) or, once the clocks
// are done, takes the lantern's script away.
class RiduPatrol : public engine::Component {
public:
    engine::Ref<PostActionStart> clockRiddleFinished;
    engine::Ref<PostActionStart> hasPickedUpLantern;

    // At the start phase, not creation: the lantern script's calls reach
    // Ridu, who must be created first.
    void OnStart() override;

    static void Describe(engine::TypeBuilder<RiduPatrol>& t);
};

}  // namespace game
