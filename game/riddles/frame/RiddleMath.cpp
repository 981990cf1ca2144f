/*
 * Turns pointer directions and raw angles into small signed steps and whole degrees. TurnStep
 * relies on WrapStep for the seam, and WholeDegrees on Nearest for rounding.
 */
#include "game/riddles/frame/RiddleMath.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"

namespace game {

float RiddleMath::WrapStep(float degrees) {
    // Floor also lifts negative input: 350 stays 350 and ends as -10, while -350 becomes 10.
    float d = degrees - std::floor(degrees / 360.0f) * 360.0f;
    d = std::clamp(d, 0.0f, 360.0f);
    return d > 180.0f ? d - 360.0f : d;
}

float RiddleMath::TurnStep(const engine::Vector3& from, const engine::Vector3& to) {
    const float step = (std::atan2(to.y, to.x) - std::atan2(from.y, from.x)) * 57.29578f;
    return WrapStep(step);
}

float RiddleMath::SignedDragAngle(const engine::Vector3& u, const engine::Vector3& v, const engine::Vector3& n) {
    const double lengths = static_cast<double>(u.magnitude()) * static_cast<double>(v.magnitude());
    if (lengths < 1e-15) return 0;
    // Rounding can push the cosine of parallel vectors just past 1, where acos would give NaN.
    const double cosine = std::clamp(static_cast<double>(engine::Vector3::Dot(u, v)) / lengths, -1.0, 1.0);
    const float angle = static_cast<float>(std::acos(cosine) * 180.0 / 3.14159265358979323846);
    return engine::Vector3::Dot(n, engine::Vector3::Cross(u, v)) < 0 ? -angle : angle;
}

int RiddleMath::Nearest(float x) { return engine::Mathf::RoundToEvenInt(x); }

int RiddleMath::WholeDegrees(float degrees) {
    const int whole = Nearest(degrees) % 360;
    // The remainder keeps the sign of its input, so -90 must be lifted to 270.
    return whole < 0 ? whole + 360 : whole;
}

}  // namespace game
