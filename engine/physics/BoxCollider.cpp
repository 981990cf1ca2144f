/*
 * Describes a box collider and turns its size and offset into one box piece, or none when
 * SizeProblem objects.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/reflect/TypeBuilder.h"

namespace engine {

void BoxCollider::Describe(TypeBuilder<BoxCollider>& t) {
    t.Base<Collider>();
    t.Field("size", &BoxCollider::size);
}

std::string BoxCollider::SizeProblem(Vector2 s) {
    // Negating the comparison also catches NaN, which fails every ordering test.
    if (!(s.x > 0 && s.y > 0) || !std::isfinite(s.x) || !std::isfinite(s.y))
        return "degenerate box size (width and height must be above 0)";
    return {};
}

void BoxCollider::BuildPieces(Vector2 scale, std::vector<ShapePiece>& out) const {
    if (!SizeProblem(size).empty()) return;
    Vector2 half = size * 0.5f;
    // The offset is scaled too: size 2 by 1, offset (1, 0), scale (2, 1) gives corners (0, -0.5)
    // and (4, 0.5).
    Vector2 a{(offset.x - half.x) * scale.x, (offset.y - half.y) * scale.y};
    Vector2 b{(offset.x + half.x) * scale.x, (offset.y + half.y) * scale.y};
    out.push_back(ShapePiece::Box(a, b));
}

void BoxCollider::AppendShapeNumbers(std::vector<float>& out) const {
    out.insert(out.end(), {offset.x, offset.y, size.x, size.y});
}

}  // namespace engine
