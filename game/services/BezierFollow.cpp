/*
 * Moves an object along a four-point curve, one step per frame. GoByRoute() starts the routine,
 * which reads the control points, advances tParam from 0 to 1 and places the object at each step.
 * coroutineAllowed is the gate between them: false during a run, true again when the run ends or
 * the component is disabled.
 */
#include "game/services/BezierFollow.h"

#include <algorithm>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/services/Route.h"

namespace game {

void BezierFollow::OnCreated() {
    routeToGo = 0;
    tParam = 0;
    speedModifier = 0.8f;
    coroutineAllowed = true;
}

void BezierFollow::OnDisable() {
    // True means no run is under way, so there is nothing to stop or reset.
    if (coroutineAllowed) return;
    StopRoutine(run_);
    coroutineAllowed = true;
    tParam = 0;
}

void BezierFollow::GoByRoute() {
    if (coroutineAllowed) run_ = StartRoutine(GoByTheRoute(routeToGo));
}

void BezierFollow::GoByRoute(engine::Ref<engine::Transform> route) {
    // An empty list gets one slot first, so that writing index 0 is valid.
    if (routes.empty()) routes.emplace_back();
    routes[0] = route;
    GoByRoute();
}

engine::Routine BezierFollow::GoByTheRoute(int routeNum) {
    // The four control points, read once at the start of the run.
    const bool inRange = routeNum >= 0 && routeNum < static_cast<int>(routes.size());
    // An index outside the list is passed on as null, so a bad index and an unusable route end in
    // the same warning below.
    const std::optional<Route::ControlPoints> points =
        Route::ReadControlPoints(inRange ? routes[static_cast<std::size_t>(routeNum)].get() : nullptr);
    if (!points) {
        engine::Log::Warning("BezierFollow on ", gameObject().name, ": route ", routeNum, " has no four points");
        co_return;
    }
    // The gate closes only once the points are known; a failed start therefore leaves later runs
    // allowed.
    coroutineAllowed = false;
    while (tParam < 1) {
        // Clamped, so the last step lands exactly on the last point.
        tParam = std::min(1.0f, tParam + engine::Time::deltaTime() * speedModifier);
        // With speedModifier 0.8 and frames of 0.5 s, tParam goes 0.4, 0.8, then 1 instead of 1.2,
        // and the loop ends.
        objectPosition = Route::At(*points, tParam);
        transform().SetPosition(objectPosition);
        co_await engine::WaitEndOfFrame();
    }
    // Back to 0, since the next run continues from whatever tParam holds.
    tParam = 0;
    coroutineAllowed = true;
}

void BezierFollow::Describe(engine::TypeBuilder<BezierFollow>& t) {
    t.Base<engine::Component>();
    t.Field("routes", &BezierFollow::routes);
    t.Field("routeToGo", &BezierFollow::routeToGo);
    t.Field("tParam", &BezierFollow::tParam);
    t.Field("objectPosition", &BezierFollow::objectPosition);
    t.Field("speedModifier", &BezierFollow::speedModifier);
    t.Field("coroutineAllowed", &BezierFollow::coroutineAllowed);
    t.Method("GoByRoute", static_cast<void (BezierFollow::*)()>(&BezierFollow::GoByRoute));
    t.Method("GoByRoute", static_cast<void (BezierFollow::*)(engine::Ref<engine::Transform>)>(&BezierFollow::GoByRoute));
}

}  // namespace game
