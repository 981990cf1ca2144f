/*
 * Builds a capsule from a box and two end circles, or from one circle when it has no straight
 * part. SizeProblem gates the result, here on the scaled size, so a zero scale yields no pieces.
 */
#include "engine/physics/CapsuleCollider.h"

#include <cmath>

#include "engine/reflect/TypeBuilder.h"

namespace engine {

void CapsuleCollider::Describe(TypeBuilder<CapsuleCollider>& t) {
    t.Base<Collider>();
    t.Field("size", &CapsuleCollider::size);
    t.Field("direction", &CapsuleCollider::direction);
}

std::string CapsuleCollider::SizeProblem(Vector2 s) {
    if (!(s.x > 0 && s.y > 0) || !std::isfinite(s.x) || !std::isfinite(s.y))
        return "degenerate capsule size (width and height must be above 0)";
    return {};
}

void CapsuleCollider::BuildPieces(Vector2 scale, std::vector<ShapePiece>& out) const {
    // Built in scaled units, so that an uneven scale stretches the straight
    // part and keeps the ends round.
    Vector2 s{std::abs(size.x * scale.x), std::abs(size.y * scale.y)};
    if (!SizeProblem(s).empty()) return;
    Vector2 c{offset.x * scale.x, offset.y * scale.y};
    bool vertical = direction == CapsuleDirection::Vertical;
    float radius = (vertical ? s.x : s.y) * 0.5f;
    // A vertical 1 by 3 capsule gets radius 0.5 and straight 2, so the end centres lie 1 above and
    // below c.
    float straight = (vertical ? s.y : s.x) - 2 * radius;  // length between the two end centres
    // A vertical 2 by 1 capsule gives -1 here and becomes a circle of radius 1, wider than its
    // height.
    if (straight <= 0) {
        out.push_back(ShapePiece::Circle(c, radius));
        return;
    }
    Vector2 axis = vertical ? Vector2{0, straight * 0.5f} : Vector2{straight * 0.5f, 0};
    Vector2 across = vertical ? Vector2{radius, 0} : Vector2{0, radius};
    out.push_back(ShapePiece::Box(c - axis - across, c + axis + across));
    out.push_back(ShapePiece::Circle(c - axis, radius));
    out.push_back(ShapePiece::Circle(c + axis, radius));
}

void CapsuleCollider::AppendShapeNumbers(std::vector<float>& out) const {
    // Unscaled values; the direction is cast because the list holds floats.
    out.insert(out.end(), {offset.x, offset.y, size.x, size.y, static_cast<float>(direction)});
}

}  // namespace engine
