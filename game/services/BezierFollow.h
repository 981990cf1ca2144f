#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/task/Routine.h"

namespace engine {
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

// Moves its object once along a cubic Bezier route (a Route's four points).
// A run cannot be restarted until it has ended.
class BezierFollow : public engine::Component {
public:
    // Objects carrying a Route each.
    std::vector<engine::Ref<engine::Transform>> routes;
    // Index in routes of the route GoByRoute() runs.
    std::int32_t routeToGo = 0;
    // The curve parameter, 0 at the first point and 1 at the last.
    float tParam = 0;
    // The position last put on the object (world units).
    engine::Vector3 objectPosition;
    // Curve parameter per second of game time (a run takes 1 / speedModifier s).
    float speedModifier = 0.8f;
    // No run is under way.
    bool coroutineAllowed = true;

    // Runs routes[routeToGo] when no run is under way; otherwise nothing.
    void GoByRoute();
    // Puts `route` in routes[0], then GoByRoute().
    void GoByRoute(engine::Ref<engine::Transform> route);

    void OnCreated() override;
    // A run cut short would leave every later run refused: make it ready again.
    void OnDisable() override;

    static void Describe(engine::TypeBuilder<BezierFollow>& t);

private:
    engine::Routine GoByTheRoute(int routeNum);

    engine::RoutineHandle run_;
};

}  // namespace game
