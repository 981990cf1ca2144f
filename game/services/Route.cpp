/*
 * Turns four transforms into plain positions and evaluates a cubic Bezier curve from them.
 * ReadControlPoints takes a snapshot, so points that move later need a fresh read before At
 * follows them.
 */
#include "game/services/Route.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {

std::optional<Route::ControlPoints> Route::ReadControlPoints(const engine::Transform* holder) {
    const Route* route = holder ? holder->gameObject().GetComponent<Route>() : nullptr;
    if (!route || route->points.size() < 4) return std::nullopt;
    ControlPoints p{};
    for (std::size_t i = 0; i < p.size(); ++i) {
        const engine::Transform* point = route->points[i].get();
        // One empty reference among the first four rejects the whole curve.
        if (!point) return std::nullopt;
        p[i] = point->position();
    }
    return p;
}

engine::Vector3 Route::At(const ControlPoints& p, float t) {
    const float u = 1 - t;
    // The four weights add up to 1; at t = 0.5 they are 0.125, 0.375, 0.375 and 0.125.
    return p[0] * (u * u * u) + p[1] * (3 * u * u * t) + p[2] * (3 * u * t * t) + p[3] * (t * t * t);
}

void Route::Describe(engine::TypeBuilder<Route>& t) {
    t.Base<engine::Component>();
    t.Field("points", &Route::points);
}

}  // namespace game
