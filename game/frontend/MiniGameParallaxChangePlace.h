#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

// One of three tiles of a scrolling strip: once it has scrolled to x =
// xValue (negative, one tile width left of the start) it jumps to the far
// end, 3 × |xValue| to the right, so the three tiles never run out.
class MiniGameParallaxChangePlace : public engine::Component {
public:
    // World x at which the tile wraps; minus one tile width.
    float xValue = 0;

    void OnFrame() override;

    static void Describe(engine::TypeBuilder<MiniGameParallaxChangePlace>& t);
};

}  // namespace game
