#pragma once

#include "engine/core/Component.h"
#include "engine/core/Layers.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

// A debug aid: each frame it casts a fan of rays from its object and logs
// the name of every object hit. Nothing in play depends on it.
class SpotlightColliderTest : public engine::Component {
public:
    engine::LayerMask layer = engine::LayerMask::Everything();
    // Degrees the first ray is turned clockwise from the right.
    float Zrot = 37;
    int lineNumber = 10;
    // Degrees the fan spans.
    int currentDegree = 30;
    // Length of the direction vectors before the object's position is taken off.
    float radius = 5;

    void OnFrame() override;

    static void Describe(engine::TypeBuilder<SpotlightColliderTest>& t);
};

}  // namespace game
