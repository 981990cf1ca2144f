#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

// Scrolls its object (the mini game's ground or background) to the left.
class MiniGameParallax : public engine::Component {
public:
    // World units per second, to the left.
    float speed = 0;

    void OnFrame() override;

    static void Describe(engine::TypeBuilder<MiniGameParallax>& t);
};

}  // namespace game
