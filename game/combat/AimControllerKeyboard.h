#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class AimController;

// Desktop keys of the boss-fight gun: F toggles aiming, the secondary mouse
// button shoots.
class AimControllerKeyboard : public engine::Component {
public:
    // The gun on the same object, taken when created when not linked.
    engine::Ref<AimController> aim;

    void OnCreated() override;
    void OnFrame() override;

    static void Describe(engine::TypeBuilder<AimControllerKeyboard>& t);
};

}  // namespace game
