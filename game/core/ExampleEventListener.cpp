/*
 * Ties a log line to GameEventManager's canvas event: the subscription is taken on enable and
 * dropped on disable.
 */
#include "game/core/ExampleEventListener.h"

#include "engine/core/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameEventManager.h"

namespace game {

void ExampleEventListener::Describe(engine::TypeBuilder<ExampleEventListener>& t) { t.Base<engine::Component>(); }

void ExampleEventListener::OnEnable() {
    GameEventManager::IsOnCanvasEvent().Subscribe(this, &ExampleEventListener::OnIsOnCanvas);
}

// Passes the same object and method pair that OnEnable subscribed.
void ExampleEventListener::OnDisable() {
    GameEventManager::IsOnCanvasEvent().Unsubscribe(this, &ExampleEventListener::OnIsOnCanvas);
}

void ExampleEventListener::OnIsOnCanvas() { engine::Log::Info("deactivate every ui interactions"); }

}  // namespace game
