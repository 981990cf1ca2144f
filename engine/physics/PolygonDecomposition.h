#pragma once

#include <string>
#include <vector>

#include "engine/core/Vector2.h"

namespace engine {

// Checks and splits authored polygons: the physics shapes are convex with
// at most 8 points, while a polygon collider may be concave and larger.
class PolygonDecomposition {
public:
    // The points without repeats (a point equal to the one before it, a last
    // point equal to the first).
    static std::vector<Vector2> Clean(const std::vector<Vector2>& points);
    // Why the points make no simple polygon (fewer than three, no area, edges
    // that cross or touch); empty when they do.
    static std::string Problem(const std::vector<Vector2>& points);
    // Convex pieces of at most `maxPoints` points, counter-clockwise, that
    // together cover a simple polygon exactly; empty for a polygon with a Problem.
    static std::vector<std::vector<Vector2>> ConvexPieces(const std::vector<Vector2>& points, int maxPoints);
};

}  // namespace engine
