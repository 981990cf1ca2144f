#pragma once

#include "engine/core/Ref.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace game {

class InteractionController;

// The first cabin's mannequin falls over. It keeps no guard: every call
// while its condition holds fires the fall again.
class MannequinFallPostAction : public PostInteractionEventBase {
public:
    // Its trigger "Fall".
    engine::Ref<engine::Animator> mannequinAnim;
    // The fallen pose, taken on a restore.
    engine::Ref<engine::Transform> fallRotation;
    // The mannequin's text, hidden once it has fallen.
    engine::Ref<InteractionController> mannequinnTextInteraction;
    int conditionStepIndex = 0;

    void DoAction() override;
    // The finished look: the mannequin lies in its fallen pose.
    void DoAction2();

    void OnCreated() override;

    static void Describe(engine::TypeBuilder<MannequinFallPostAction>& t);
};

}  // namespace game
