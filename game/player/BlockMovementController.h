#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class PlayerController;

// A trigger zone that blocks the hero's walking in one direction while he
// stands in it. The hero builds one at each level end; scenes may hold
// authored ones.
class BlockMovementController : public engine::Component {
public:
    // Walking right is blocked inside the zone.
    bool blockRightMove = false;
    // Walking left is blocked inside the zone (tested first on entry).
    bool blockLeftMove = false;
    // The hero while he stands in the zone.
    engine::Ref<PlayerController> player;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    // A block hidden while the hero stands in it (an elevator's cabin block
    // once the cabin has come) lets him go: its own object, gone inactive,
    // hears no exit of its own.
    void OnDisable() override;

    static void Describe(engine::TypeBuilder<BlockMovementController>& t);

private:
    void Release();
};

}  // namespace game
