#include "game/core/ExampleEvent.h"

#include "game/core/GameEventManager.h"

namespace game {

void ExampleEvent::OnCreated() { GameEventManager::OnIsOnCanvas(); }

}  // namespace game
