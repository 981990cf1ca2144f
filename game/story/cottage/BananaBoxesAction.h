#pragma once

#include "engine/core/Ref.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
class GameObject;
}

namespace game {

class InteractionController;

// Readies the banana boxes: the interaction that stood in their way becomes
// a neutral one that moves them (its script becomes `bananaBoxes`), and the
// door to the second floor appears.
class BananaBoxesAction : public PostInteractionEventBase {
public:
    // The script a tap on the boxes runs from now on.
    engine::Ref<PostInteractionEventBase> bananaBoxes;
    // The door to the second floor, shown.
    engine::Ref<InteractionController> cottage2ndFloorDoor;
    // The object whose interaction is turned over to the boxes.
    engine::Ref<engine::GameObject> previousInteraction;

    // Once: DoAction2 and the step flag.
    void DoAction() override;
    // The look after it, without the flag.
    void DoAction2();

    void OnCreated() override;

    static void Describe(engine::TypeBuilder<BananaBoxesAction>& t);
};

}  // namespace game
