#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A polygon through `points` (in order, either winding), moved by `offset`.
// It may be concave and have any number of points; it is split into convex
// pieces inside and reports as one collider. It must not cross itself.
class PolygonCollider : public Collider {
public:
    // In the object's units; at least three, forming a simple polygon.
    std::vector<Vector2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};

    void BuildPieces(Vector2 scale, std::vector<ShapePiece>& out) const override;
    void AppendShapeNumbers(std::vector<float>& out) const override;
    static std::string PointsProblem(const std::vector<Vector2>& points);

    static void Describe(TypeBuilder<PolygonCollider>& t);

private:
    // The split is redone only when the points change.
    mutable std::vector<Vector2> splitOf_;
    mutable std::vector<std::vector<Vector2>> pieces_;
};

}  // namespace engine
