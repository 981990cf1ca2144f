/*
 * Moves, blends and measures angles between 2D vectors; Lerp only clamps its factor, and
 * SignedAngle only adds a sign to what Angle returns.
 */
#include "engine/core/Vector2.h"

#include <cmath>

#include "engine/core/Mathf.h"

namespace engine {

Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDelta) {
    Vector2 d = target - current;
    float dist = d.magnitude();
    if (dist <= maxDelta || dist == 0.0f) return target;
    return current + d / dist * maxDelta;
}

float Vector2::Angle(Vector2 from, Vector2 to) {
    float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denom < 1e-15f) return 0;
    return std::acos(Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    // The sign is that of the 2D cross product. Zero counts as positive, so from (1, 0) to (-1, 0)
    // gives 180, not -180.
    float sign = (from.x * to.y - from.y * to.x) < 0 ? -1.0f : 1.0f;
    return Angle(from, to) * sign;
}

}  // namespace engine
