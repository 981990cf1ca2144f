/*
 * Raises the canvas opening event kDelay seconds after creation and the closing event after a
 * further kDelay, each from its own routine.
 */
#include "game/core/IsOnCavasTest.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameEventManager.h"

namespace game {

void IsOnCavasTest::Describe(engine::TypeBuilder<IsOnCavasTest>& t) { t.Base<engine::Component>(); }

void IsOnCavasTest::OnCreated() { StartRoutine(RaiseOnCanvas()); }

engine::Routine IsOnCavasTest::RaiseOnCanvas() {
    co_await engine::WaitSeconds(kDelay);
    GameEventManager::OnIsOnCanvas();
    // Started after the raise, so the second delay counts from the opening.
    StartRoutine(RaiseOffCanvas());
}

engine::Routine IsOnCavasTest::RaiseOffCanvas() {
    co_await engine::WaitSeconds(kDelay);
    GameEventManager::OnIsOffCanvas();
}

}  // namespace game
