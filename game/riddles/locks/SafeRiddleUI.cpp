/*
 * Calls OnCommonCanvasDisable whenever the panel is enabled; SafeRiddleController::CloseRiddle
 * makes the opposite call.
 */
#include "game/riddles/locks/SafeRiddleUI.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameEventManager.h"

namespace game {

void SafeRiddleUI::OnEnable() { GameEventManager::OnCommonCanvasDisable(); }

void SafeRiddleUI::Describe(engine::TypeBuilder<SafeRiddleUI>& t) { t.Base<engine::Component>(); }

}  // namespace game
