#pragma once

#include "engine/core/Component.h"
#include "engine/reflect/EventList.h"

namespace engine {
class Collider;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

// An authored event that passes on the collider that touched a zone.
using ColliderEvent = engine::EventList<engine::Collider*>;

// The general trigger zone: its authored events call any operation on the
// scene's objects when something walks in or out. Entering fires for the
// hero by default, for Ridu or the played companion with `isNPC`, and for
// any collider with `isObject`; leaving fires for the hero only.
class TriggerEventExample : public engine::Component {
public:
    // Reacts to a companion-like character instead of the hero: Ridu when
    // isRidu, else the played companion.
    bool isNPC = false;
    bool isRidu = false;
    // Reacts to any collider.
    bool isObject = false;
    // Called with the collider that entered, and with the hero's collider when he leaves.
    ColliderEvent onTriggerEnter;
    ColliderEvent onTriggerExit;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    static void Describe(engine::TypeBuilder<TriggerEventExample>& t);

private:
    bool EntersAsAwaited(const engine::Collider& other) const;
};

}  // namespace game
