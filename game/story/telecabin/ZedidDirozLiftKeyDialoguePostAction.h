#pragma once

#include "engine/core/Ref.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class DialogueTriggerEvent;
class NPCFollowController;
class PlayerController;

// Tapping Diroz at the station: the hero turns to her and their short talk
// about the lift key begins, with her as the talk's second speaker.
class ZedidDirozLiftKeyDialoguePostAction : public PostInteractionEventBase {
public:
    engine::Ref<DialogueTriggerEvent> dialoguePostAction;
    // Found when it runs.
    engine::Ref<NPCFollowController> diroz;
    engine::Ref<PlayerController> zedid;

    void DoAction() override;

    static void Describe(engine::TypeBuilder<ZedidDirozLiftKeyDialoguePostAction>& t);
};

}  // namespace game
