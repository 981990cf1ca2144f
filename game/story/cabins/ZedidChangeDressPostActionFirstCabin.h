#pragma once

#include "engine/core/Ref.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

namespace game {

class DialogueInteractionController;

// The first cabin's dialogue: the first call opens it with this script as
// its end script, the dialogue's end calls again and the mannequin turns
// while the girl's song plays.
class ZedidChangeDressPostActionFirstCabin : public PostInteractionEventBase {
public:
    engine::Ref<DialogueInteractionController> dialogue;
    // Nothing happens until this step flag is set.
    int conditionStepIndex = 0;
    // The mannequin that turns (animator bool "Rotate"); mirrored on a restore.
    engine::Ref<engine::GameObject> mannequin;
    engine::Ref<engine::AudioSource> girlLalaSound;

    void DoAction() override;
    // The finished look: the mannequin turned, this script's object hidden.
    void DoAction2();

    void OnCreated() override;

    static void Describe(engine::TypeBuilder<ZedidChangeDressPostActionFirstCabin>& t);
};

}  // namespace game
