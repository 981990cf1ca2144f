#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

// A test shooter: each primary click moves its object toward a fixed
// target while a short ray ahead of it names, in the debug log, what it
// meets. Nothing in the fight uses it.
class BulletShoot : public engine::Component {
public:
    engine::Vector3 target;
    float speed = 10;
    // Length of the ray ahead, world units.
    float rayLength = 0.5f;

    void OnFrame() override;

    static void Describe(engine::TypeBuilder<BulletShoot>& t);
};

}  // namespace game
