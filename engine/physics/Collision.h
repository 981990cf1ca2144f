#pragma once

#include <vector>

#include "engine/core/Vector2.h"

namespace engine {

class Collider;
class Body2D;
class GameObject;
class Transform;

// Where two solid colliders touch.
struct ContactPoint {
    // World position of the contact.
    Vector2 point;
    // Unit normal of the surface, pointing from the other collider toward this one.
    Vector2 normal;
    // Negative when the shapes overlap, in world units.
    float separation = 0;
};

// What OnCollisionEnter and OnCollisionExit get: the other collider and
// how the two met. Valid only during the call.
class Collision {
public:
    // The other collider (the one this object touched).
    Collider* collider = nullptr;
    // This object's own collider in the contact.
    Collider* otherCollider = nullptr;
    // The other collider's body; null when it is static.
    Body2D* body = nullptr;
    // Contact points; empty in OnCollisionExit.
    std::vector<ContactPoint> contacts;
    // The other body's velocity minus this one's, in world units per second,
    // as they were when the contact began (before it pushed them apart).
    Vector2 relativeVelocity;

    // The other collider's object and transform.
    GameObject& gameObject() const;
    Transform& transform() const;
    // How many contact points there are.
    int contactCount() const { return static_cast<int>(contacts.size()); }
};

}  // namespace engine
