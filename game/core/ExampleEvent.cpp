/*
 * A component whose creation hook calls GameEventManager::OnIsOnCanvas; it keeps no state of its
 * own.
 */
#include "game/core/ExampleEvent.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameEventManager.h"

namespace game {

void ExampleEvent::Describe(engine::TypeBuilder<ExampleEvent>& t) { t.Base<engine::Component>(); }

void ExampleEvent::OnCreated() { GameEventManager::OnIsOnCanvas(); }

}  // namespace game
