#include "game/player/DontDestroy.h"

#include "engine/core/World.h"

namespace game {

void DontDestroy::OnCreated() { engine::KeepAcrossLoads(gameObject()); }

}  // namespace game
