/*
 * Hands its object to the engine's keep-across-loads call at creation, before any later scene
 * load.
 */
#include "game/player/DontDestroy.h"

#include "engine/core/World.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {

void DontDestroy::Describe(engine::TypeBuilder<DontDestroy>& t) { t.Base<engine::Component>(); }

void DontDestroy::OnCreated() { engine::KeepAcrossLoads(gameObject()); }

}  // namespace game
