#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace engine {

struct BodyRecord;

// Movements a body may not make (combinable flags).
enum class BodyConstraints {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePosition = 3,
    FreezeRotation = 4,
    FreezePositionXAndRotation = 5,
    FreezePositionYAndRotation = 6,
    FreezeAll = 7,
};

// A 2D rigid body: the colliders on its object and its children move with
// it. Dynamic bodies fall with the world's gravity and are pushed by solid
// contacts; kinematic ones move only by their velocity or their transform
// and push without being pushed. The fields are read before each fixed step
// and `velocity` and `angularVelocity` are written back after it; moving the
// transform moves the body before the next step. A disabled body takes no
// part in the simulation, nor do its colliders.
class Body2D : public Component {
public:
    // Kinematic instead of dynamic; may be switched at run time.
    bool isKinematic = false;
    // World units per second.
    Vector2 velocity;
    // Degrees per second, counter-clockwise positive.
    float angularVelocity = 0;
    // Multiplies the world's gravity for this body (dynamic bodies only).
    float gravityScale = 1;
    BodyConstraints constraints = BodyConstraints::None;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Describe(TypeBuilder<Body2D>& t);

private:
    friend class PhysicsSpace;
    friend class PhysicsWorld;
    BodyRecord* record_ = nullptr;  // set while it takes part in the simulation
    bool pending_ = false;
};

}  // namespace engine
