/*
 * Execute starts Run as a routine only when CanStart allows it; Run picks its bus events by
 * SetUIActive, waits one frame and then calls MarkFinished.
 */
#include "game/narrative/UIEvent.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameEventManager.h"

namespace game {

void UIEvent::Execute() {
    if (CanStart()) StartRoutine(Run());
}

engine::Routine UIEvent::Run() {
    StepRun run(*this);
    if (SetUIActive) {
        GameEventManager::OnIsOffCanvas();
        // With activateCanvas clear, the modal state still ends but the HUD event is not sent.
        if (activateCanvas) GameEventManager::OnCommonCanvasEnable();
    } else {
        GameEventManager::OnIsOnCanvas();
        GameEventManager::OnCommonCanvasDisable();
    }
    co_await engine::NextFrame();
    MarkFinished();
}

void UIEvent::Describe(engine::TypeBuilder<UIEvent>& t) {
    t.Base<SequentialEvent>();
    t.Field("SetUIActive", &UIEvent::SetUIActive);
    t.Field("activateCanvas", &UIEvent::activateCanvas);
}

}  // namespace game
