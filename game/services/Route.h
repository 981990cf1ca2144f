#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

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

    static void Describe(engine::TypeBuilder<Route>& t);
};

}  // namespace game
