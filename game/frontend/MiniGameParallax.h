#pragma once

#include "engine/core/Component.h"

namespace engine {
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

// Scrolls its object (the mini game's ground or background) to the left.
class MiniGameParallax : public engine::Component {
public:
    // World units per second, to the left.
    float speed = 0;

    void OnFrame() override;

    // Moves `t` left by `speed` × this frame's time: the one way everything
    // of the mini game scrolls (ground, background, obstacles, props).
    static void MoveLeft(engine::Transform& t, float speed);

    static void Describe(engine::TypeBuilder<MiniGameParallax>& t);
};

}  // namespace game
