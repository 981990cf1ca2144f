#include "game/core/IsOnCavasTest.h"

#include "game/core/GameEventManager.h"

namespace game {

void IsOnCavasTest::OnCreated() { StartRoutine(RaiseOnCanvas()); }

engine::Routine IsOnCavasTest::RaiseOnCanvas() {
    co_await engine::WaitSeconds(kDelay);
    GameEventManager::OnIsOnCanvas();
    StartRoutine(RaiseOffCanvas());
}

engine::Routine IsOnCavasTest::RaiseOffCanvas() {
    co_await engine::WaitSeconds(kDelay);
    GameEventManager::OnIsOffCanvas();
}

}  // namespace game
