#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

// One cubic Bezier curve for BezierFollow, given by four control points.
class Route : public engine::Component {
public:
    // The control points p0, p1, p2, p3, in order.
    std::vector<engine::Ref<engine::Transform>> points;

    using ControlPoints = std::array<engine::Vector3, 4>;
    // The world positions of the first four points of the Route on
    // `holder`; none when it has no Route or fewer than four points.
    static std::optional<ControlPoints> ReadControlPoints(const engine::Transform* holder);
    // The curve's point at parameter t (p0 at 0, p3 at 1).
    static engine::Vector3 At(const ControlPoints& p, float t);

    static void Describe(engine::TypeBuilder<Route>& t);
};

}  // namespace game
