/*
 * Turns the authored points into convex pieces ready for physics shapes. The split is cached in
 * the object's own units and offset and scale are applied on each build, so moving or scaling the
 * collider doesn't split the polygon again.
 */
#include "engine/physics/PolygonCollider.h"

#include <algorithm>

#include "engine/physics/PolygonDecomposition.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

void PolygonCollider::Describe(TypeBuilder<PolygonCollider>& t) {
    t.Base<Collider>();
    t.Field("points", &PolygonCollider::points);
}

std::string PolygonCollider::PointsProblem(const std::vector<Vector2>& p) { return PolygonDecomposition::Problem(p); }

void PolygonCollider::BuildPieces(Vector2 scale, std::vector<ShapePiece>& out) const {
    auto same = [](const std::vector<Vector2>& a, const std::vector<Vector2>& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                          [](Vector2 u, Vector2 v) { return u.x == v.x && u.y == v.y; });
    };
    // A rejected polygon leaves no pieces, yet its points are remembered, so the split isn't
    // retried until they change.
    if (!same(points, splitOf_) || (pieces_.empty() && splitOf_.empty())) {
        splitOf_ = points;
        pieces_ = PolygonDecomposition::ConvexPieces(points, ShapePiece::kMaxPoints);
    }
    for (const auto& piece : pieces_) {
        ShapePiece p;
        for (const Vector2& v : piece) {
            if (p.count == ShapePiece::kMaxPoints) break;
            // The offset is scaled too: x 0.5 with offset 1 and scale 2 gives 3.
            p.points[static_cast<std::size_t>(p.count++)] = {(v.x + offset.x) * scale.x, (v.y + offset.y) * scale.y};
        }
        out.push_back(p);
    }
}

// The point count precedes the coordinates; the default square appends 3 + 8 = 11 numbers.
void PolygonCollider::AppendShapeNumbers(std::vector<float>& out) const {
    out.insert(out.end(), {offset.x, offset.y, static_cast<float>(points.size())});
    for (const Vector2& v : points) out.insert(out.end(), {v.x, v.y});
}

}  // namespace engine
