#pragma once

#include "engine/core/Ref.h"
#include "game/core/PostInteractionEventBase.h"
#include "game/world/IStatuePlacement.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

// The take-back of one statue socket: the socket's holder points
// `statueIndex` at the statue being taken for the length of one call, and
// DoAction hides that statue's look under the socket.
class StatuePickUpSuccessPostAction : public PostInteractionEventBase, public IStatuePickUp {
public:
    // The socket this script serves; the statue's index while a take-back runs.
    int statueIndex = 0;
    // The socket: child k is the look of statue k.
    engine::Ref<engine::GameObject> statuePlace;

    void DoAction() override;
    int& StatueIndex() override { return statueIndex; }

    static void Describe(engine::TypeBuilder<StatuePickUpSuccessPostAction>& t);
};

}  // namespace game
