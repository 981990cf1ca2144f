#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/core/PostInteractionEventBase.h"
#include "game/world/IStatuePlacement.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

// The sample scenes' stand-in for the statue pick-up story script of one
// socket: DoAction hides the look of statue `statueIndex` in that socket.
class SampleStatuePickUp : public PostInteractionEventBase, public IStatuePickUp {
public:
    // The socket's index, or the statue's while a pick-up is handled.
    int statueIndex = 0;
    // The socket's statue looks, in statue order.
    std::vector<engine::Ref<engine::GameObject>> looks;

    void DoAction() override;
    int& StatueIndex() override { return statueIndex; }

    static void Describe(engine::TypeBuilder<SampleStatuePickUp>& t);
};

}  // namespace game
