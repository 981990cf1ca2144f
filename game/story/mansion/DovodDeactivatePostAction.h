#pragma once

#include "engine/core/Ref.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
class GameObject;
}

namespace game {

// Dovod has gone: he, his tap and his talk are hidden with the movement
// blocks around him, and the line left in his place is shown. The road that
// calls it (a dialogue's end with its step setting) marks the flag; a load
// with the flag set removes him at once.
class DovodDeactivatePostAction : public PostInteractionEventBase {
public:
    engine::Ref<engine::GameObject> dovodDeactiveDialogue;
    engine::Ref<engine::GameObject> dovod;
    engine::Ref<engine::GameObject> dovodInteraction;
    engine::Ref<engine::GameObject> dovodZedidDialogue;
    engine::Ref<engine::GameObject> movementBlocks;

    void OnCreated() override;
    void DoAction() override;

    static void Describe(engine::TypeBuilder<DovodDeactivatePostAction>& t);
};

}  // namespace game
