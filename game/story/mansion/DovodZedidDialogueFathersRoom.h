#pragma once

#include "engine/core/Ref.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class PlayerController;
class SequentialEventBuilder;

// Dovod seated in the father's room. A first tap makes him stand, the next
// starts the talk, and the talk's end turns him round for the closing steps.
class DovodZedidDialogueFathersRoom : public PostInteractionEventBase {
public:
    engine::Ref<SequentialEventBuilder> cutscene;
    engine::Ref<engine::Transform> dovod;
    engine::Ref<engine::GameObject> dialogue;
    engine::Ref<PlayerController> playerController;
    int stepIndexForNoDovod = 0;
    // Authored, read by no operation.
    int stepIndexForDovod = 0;

    // Dovod's tap and the talk's end: the three cases in this order.
    void DoAction() override;
    void OnCreated() override;

    static void Describe(engine::TypeBuilder<DovodZedidDialogueFathersRoom>& t);

private:
    void MirrorDovod();
    bool hasDialogueStarted = false;
};

}  // namespace game
