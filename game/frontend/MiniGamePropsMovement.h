#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class MiniGameParallax;

// A decoration of the mini game that moves with the ground, at the
// ground's current speed, and hides once it has left the screen.
class MiniGamePropsMovement : public engine::Component {
public:
    // The ground's speed as last taken, world units per second.
    float speed = 0;
    // World x at which the prop hides.
    float outOfScreenOffset = 0;

    void OnCreated() override;
    void OnFrame() override;

    static void Describe(engine::TypeBuilder<MiniGamePropsMovement>& t);

private:
    // The ground's scrolling (the first in the scene), found when created.
    void TakeGroundSpeed();
    engine::Ref<MiniGameParallax> ground_;
};

}  // namespace game
