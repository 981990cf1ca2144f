/*
 * Reaches the gun by its interface, from a given component or by searching the whole scene.
 */
#include "game/combat/BossFightGun.h"

#include "engine/core/Component.h"
#include "engine/core/Lookup.h"

namespace game {

BossFightGun* BossFightGun::Of(engine::Component* component) { return dynamic_cast<BossFightGun*>(component); }

BossFightGun* BossFightGun::FindInScene() { return engine::FindFirst<BossFightGun>(); }

}  // namespace game
