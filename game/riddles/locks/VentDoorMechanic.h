#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class PostInteractionEventBase;

// Counts a vent's screws and, at the fourth, runs its story script.
class VentDoorMechanic : public engine::Component {
public:
    int screwsUnrolled = 0;
    engine::Ref<engine::GameObject> closeButton;
    engine::Ref<PostInteractionEventBase> postAction;
    // Never written; every screw passes its test.
    std::vector<int> screwsRolled = std::vector<int>(4, 0);

    // A screw is out.
    void Unrolled(int index);
    // Ends the modal state.
    void CloseRiddle();
    // Shows the HUD, then ends the modal state.
    void TurnOnUI();

    static void Describe(engine::TypeBuilder<VentDoorMechanic>& t);
};

}  // namespace game
