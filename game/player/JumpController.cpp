/*
 * Moves the object along a curve, one step per frame, in a routine started by GoByRoute. The
 * routine closes jumpAllowed and advances tParam, which drives both the position and the
 * animator's "Jump_T". Reaching the end of the curve does not finish the jump: Landed must still
 * be called to reset the progress and reopen jumpAllowed.
 */
#include "game/player/JumpController.h"

#include <algorithm>
#include <optional>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameEventManager.h"
#include "game/player/PlayerController.h"
#include "game/services/Route.h"

namespace game {

void JumpController::GoByRoute() {
    if (jumpAllowed) StartRoutine(Jump(routeToGo));
}

void JumpController::GoByRoute(engine::Ref<engine::Transform> route) {
    SetRoute(route);
    GoByRoute();
}

void JumpController::SetRoute(engine::Ref<engine::Transform> route) {
    // Guarantees that entry 0 exists; any other routes keep their places.
    if (routes.empty()) routes.emplace_back();
    routes[0] = route;
}

engine::Routine JumpController::Jump(int routeNum) {
    jumpAllowed = false;
    // Checked before indexing, so a negative or too large routeToGo becomes a null route.
    const bool inRange = routeNum >= 0 && routeNum < static_cast<int>(routes.size());
    const std::optional<Route::ControlPoints> points =
        Route::ReadControlPoints(inRange ? routes[static_cast<std::size_t>(routeNum)].get() : nullptr);
    if (!points) {
        // Ended at once, so the hero is not left waiting for a landing that never comes.
        engine::Log::Warning(gameObject().name, ": jump route ", routeNum, " has no four points");
        Landed();
        co_return;
    }
    engine::Animator* animator = gameObject().GetComponent<engine::Animator>();
    while (tParam < 1) {
        // With speedModifier 2, a frame of 0.25 seconds adds 0.5, so two such frames complete the
        // curve.
        tParam += engine::Time::deltaTime() * speedModifier;
        // Capped, so the hero lands exactly on the last point whatever the frame length.
        objectPosition = Route::At(*points, std::min(tParam, 1.0f));
        transform().SetPosition(objectPosition);
        co_await engine::WaitEndOfFrame();
        // The animator gets the uncapped value: a step from 0.95 to 1.05 places the hero at 1 but
        // sends 1.05.
        if (animator) animator->SetFloat("Jump_T", tParam);
    }
}

void JumpController::Landed() {
    // Jump continues from the current tParam, so without this reset the next jump would skip its
    // loop.
    tParam = 0;
    if (auto* animator = gameObject().GetComponent<engine::Animator>()) {
        animator->SetFloat("Jump_T", 0);
        animator->SetBool("PreJump", false);
    }
    if (auto* hero = gameObject().GetComponent<PlayerController>()) hero->Idle();
    jumpAllowed = true;
    // Raised last, so listeners already find jumping allowed again.
    GameEventManager::OnIsOffCanvas();
}

void JumpController::Describe(engine::TypeBuilder<JumpController>& t) {
    t.Base<engine::Component>();
    using J = JumpController;
    t.Field("routes", &J::routes);
    t.Field("routeToGo", &J::routeToGo);
    t.Field("tParam", &J::tParam);
    t.Field("objectPosition", &J::objectPosition);
    t.Field("speedModifier", &J::speedModifier);
    t.Field("jumpAllowed", &J::jumpAllowed);
    t.Method("GoByRoute", static_cast<void (J::*)()>(&J::GoByRoute));
    t.Method("GoByRoute", static_cast<void (J::*)(engine::Ref<engine::Transform>)>(&J::GoByRoute));
    t.Method("SetRoute", &J::SetRoute);
    t.Method("Landed", &J::Landed);
}

}  // namespace game
