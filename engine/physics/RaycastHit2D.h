#pragma once

#include "engine/core/Vector2.h"

namespace engine {

class Collider;
class Transform;

// What a 2D query hit. Tests false when nothing was hit. The collider
// stays valid until the end of the frame.
struct RaycastHit2D {
    Collider* collider = nullptr;
    // World point where the ray met the collider (the start point when it
    // started inside).
    Vector2 point;
    // Surface normal there, unit length; against the ray when it started inside.
    Vector2 normal;
    // World units from the start of the ray.
    float distance = 0;
    // Distance as a fraction of the ray's length.
    float fraction = 0;

    explicit operator bool() const { return collider != nullptr; }
    // The hit collider's transform; null when nothing was hit.
    Transform* transform() const;
};

}  // namespace engine
