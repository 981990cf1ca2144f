#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class PlayerController;

// Desktop keys for the hero: A or Left Arrow walks left, D or Right Arrow
// walks right, Left Shift runs while walking. Releasing either direction
// key stops him, even while the other is still held. Works only where it is
// placed in a scene.
class PlayerMovementInPc : public engine::Component {
public:
    // The hero, found when created.
    engine::Ref<PlayerController> _playerController;
    // A direction key went down and has not come up since.
    bool isMoving = false;

    void OnCreated() override;
    void OnFrame() override;

    static void Describe(engine::TypeBuilder<PlayerMovementInPc>& t);
};

}  // namespace game
