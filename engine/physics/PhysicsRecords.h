#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/physics/Body2D.h"

class b2Body;
class b2Fixture;

namespace engine {

class Collider;
class PhysicsSpace;
class Transform;
struct ColliderRecord;

// A 2D placement: world position, the rotation as the transform holds it
// (the z and w of its quaternion) and as an angle about z in radians.
// Placements compare by position and quaternion, so that telling whether a
// transform moved needs no trigonometry.
struct Pose {
    float x = 0, y = 0, qz = 0, qw = 1;
    float angle = 0;
    bool operator==(const Pose& o) const { return x == o.x && y == o.y && qz == o.qz && qw == o.qw; }
};

// One physics body: a Body2D's, or the fixed one a static collider sits on.
struct BodyRecord {
    b2Body* body = nullptr;
    PhysicsSpace* space = nullptr;
    // The component; null for a static collider's body.
    Body2D* owner = nullptr;
    // The transform that places the body.
    Transform* transform = nullptr;
    std::uint32_t serial = 0;
    // Where body and transform last agreed.
    Pose synced;
    // The component's values as last given to the body, to see what game code changed.
    Vector2 velocity;
    float angularVelocity = 0;  // degrees per second
    float gravityScale = 1;
    BodyConstraints constraints = BodyConstraints::None;
    Pose beforeStep;  // for frozen axes
    // A kinematic body away from every dynamic body is moved here rather
    // than by Box2D, asleep (an awake body costs Box2D an island of its own
    // each step); Box2D moves it again as soon as a dynamic body comes near,
    // so that it pushes with its real velocity.
    bool movedHere = false;
    std::vector<ColliderRecord*> colliders;
};

// One collider taking part in the simulation.
struct ColliderRecord {
    Collider* collider = nullptr;
    PhysicsSpace* space = nullptr;
    BodyRecord* body = nullptr;
    std::vector<b2Fixture*> fixtures;
    // The numbers its fixtures were built from.
    std::vector<float> shapeNumbers;
    // Creation order; contact pairs are keyed and ordered by it.
    std::uint32_t serial = 0;
    bool onBodyObject = true;
    bool trigger = false;
    // Every fixture is a rectangle along the body's axes.
    bool axisBoxes = false;
    bool warnedNoShape = false;
};

}  // namespace engine
