/*
 * Leaves the event to a routine started on creation, which raises it once and ends.
 */
#include "game/services/CommonCanvasEvents.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameEventManager.h"

namespace game {

void CommonCanvasEvents::OnCreated() { StartRoutine(HideNextFrame()); }

engine::Routine CommonCanvasEvents::HideNextFrame() {
    // Without this wait the event could come before the HUD is shown, and the HUD would stay
    // visible.
    co_await engine::NextFrame();
    GameEventManager::OnCommonCanvasDisable();
}

void CommonCanvasEvents::Describe(engine::TypeBuilder<CommonCanvasEvents>& t) { t.Base<engine::Component>(); }

}  // namespace game
