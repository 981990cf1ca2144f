#pragma once

#include <array>

#include "engine/core/Vector2.h"

namespace engine {

// One convex piece of a collider's shape, in the collider object's own
// frame with its scale applied: a circle, or a convex polygon of up to 8
// points (the most one physics shape holds).
struct ShapePiece {
    static constexpr int kMaxPoints = 8;
    bool circle = false;
    Vector2 center;   // circle
    float radius = 0;  // circle
    int count = 0;    // polygon points in use
    std::array<Vector2, kMaxPoints> points{};

    static ShapePiece Circle(Vector2 c, float r) {
        ShapePiece p;
        p.circle = true;
        p.center = c;
        p.radius = r;
        return p;
    }
    // An axis-aligned box between two corners.
    static ShapePiece Box(Vector2 a, Vector2 b) {
        ShapePiece p;
        p.count = 4;
        p.points = {Vector2{a.x, a.y}, Vector2{b.x, a.y}, Vector2{b.x, b.y}, Vector2{a.x, b.y}};
        return p;
    }
};

}  // namespace engine
