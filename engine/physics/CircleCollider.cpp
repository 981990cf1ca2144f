/*
 * Turns a radius and offset into one circle piece in the scaled frame, or into no piece when the
 * scaled radius fails the same check that guards authored values.
 */
#include "engine/physics/CircleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/TypeBuilder.h"

namespace engine {

void CircleCollider::Describe(TypeBuilder<CircleCollider>& t) {
    t.Base<Collider>();
    t.Field("radius", &CircleCollider::radius);
}

std::string CircleCollider::RadiusProblem(float r) {
    // Written as a negated comparison so that NaN fails too; `r <= 0` would let it through.
    if (!(r > 0) || !std::isfinite(r)) return "degenerate circle radius (must be above 0)";
    return {};
}

void CircleCollider::BuildPieces(Vector2 scale, std::vector<ShapePiece>& out) const {
    // Radius 0.5 under scale (-2, 1) gives 1: a mirrored axis counts by its size.
    float r = radius * std::max(std::abs(scale.x), std::abs(scale.y));
    if (!RadiusProblem(r).empty()) return;
    out.push_back(ShapePiece::Circle({offset.x * scale.x, offset.y * scale.y}, r));
}

void CircleCollider::AppendShapeNumbers(std::vector<float>& out) const {
    out.insert(out.end(), {offset.x, offset.y, radius});
}

}  // namespace engine
