/*
 * Filters the colliders entering and leaving a zone and hands the accepted ones to the authored
 * events.
 */
#include "game/player/TriggerEventExample.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/combat/RiduController.h"
#include "game/player/PlayAsNPCController.h"
#include "game/player/PlayerController.h"

namespace game {

// The flags have an order of precedence: isObject overrides the others, and isRidu matters only
// together with isNPC. With isRidu alone set, the zone still waits for the hero.
bool TriggerEventExample::EntersAsAwaited(const engine::Collider& other) const {
    if (isObject) return true;
    const engine::GameObject& who = other.gameObject();
    if (!isNPC) return who.GetComponent<PlayerController>() != nullptr;
    if (isRidu) return who.GetComponent<RiduController>() != nullptr;
    return who.GetComponent<PlayAsNPCController>() != nullptr;
}

void TriggerEventExample::OnTriggerEnter(engine::Collider& other) {
    if (EntersAsAwaited(other)) onTriggerEnter.Invoke(&other);
}

void TriggerEventExample::OnTriggerExit(engine::Collider& other) {
    // The flags are not consulted here, so a zone set to isNPC or isObject still reports only the
    // hero leaving.
    if (other.gameObject().GetComponent<PlayerController>()) onTriggerExit.Invoke(&other);
}

void TriggerEventExample::Describe(engine::TypeBuilder<TriggerEventExample>& t) {
    t.Base<engine::Component>();
    using T = TriggerEventExample;
    t.Field("isNPC", &T::isNPC);
    t.Field("isRidu", &T::isRidu);
    t.Field("isObject", &T::isObject);
    t.Field("onTriggerEnter", &T::onTriggerEnter);
    t.Field("onTriggerExit", &T::onTriggerExit);
}

}  // namespace game
