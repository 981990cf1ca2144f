#pragma once

#include "engine/core/Vector3.h"

namespace game {

// The angle arithmetic the dials share. Angles are degrees about the axis
// facing the camera.
struct RiddleMath {
    // A turn step between two pointer readings, brought into (-180, 180]:
    // wrapped into 0-360 first, then taken as its negative complement above
    // 180, so a step across the 0/360 seam is small.
    static float WrapStep(float degrees);
    // The step from the direction of `from` to that of `to` about the origin,
    // both in the screen plane (atan2 difference), wrapped as WrapStep.
    static float TurnStep(const engine::Vector3& from, const engine::Vector3& to);
    // The signed angle from u to v about n: 0 when either is (near) zero,
    // else the unsigned angle, negative when n . (u x v) < 0.
    static float SignedDragAngle(const engine::Vector3& u, const engine::Vector3& v, const engine::Vector3& n);
    // x taken to the nearest whole number, halves to the even neighbour.
    static int Nearest(float x);
    // An angle to the nearest whole degree, brought into 0-359: a reading
    // that drifted to 359.7 is 0, as an answer of 0 must be reachable.
    static int WholeDegrees(float degrees);
};

}  // namespace game
