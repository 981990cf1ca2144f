#pragma once

#include "engine/core/Ref.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
class Animator;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class StatuePlacementPostAction;

// The bloody hand sign beside the statues: touching it presses the sign and
// tells the statue riddle the hand was touched, which opens the barred door
// once every statue stands right.
class HandSignTouchedPostAction : public PostInteractionEventBase {
public:
    engine::Ref<StatuePlacementPostAction> statuePlacementPostAction;
    // The sign's animator, trigger "Pressed".
    engine::Ref<engine::Animator> leverAnim;

    void DoAction() override;

    static void Describe(engine::TypeBuilder<HandSignTouchedPostAction>& t);
};

}  // namespace game
