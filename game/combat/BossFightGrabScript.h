#pragma once

#include "engine/core/Vector3.h"

namespace engine {
class GameObject;
}

namespace game {

// The story script that plays the grab's timing bar in the boss fight: Rovad
// tells it where the victim stands and which bar this stage uses before he
// runs its DoAction. The script derives from this and from its
// post-interaction base.
class BossFightGrabScript {
public:
    virtual ~BossFightGrabScript() = default;

    // `zedidGroundPosition` and `sliderTimer` of the script.
    virtual void SetGrab(engine::Vector3 zedidGroundPosition, engine::GameObject* sliderTimer) = 0;
};

}  // namespace game
