/*
 * Plays the mannequin's fall when its condition step is set, and puts the mannequin straight into
 * the fallen pose when the scene is created with the fall already done. The live path leaves the
 * motion to the animator and marks the step; the restore path skips the animation and copies a
 * linked transform instead.
 */
#include "game/story/cabins/MannequinFallPostAction.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/player/InteractionController.h"
#include "game/story/cabins/ShowHide.h"
#include "game/story/common/StoryFlags.h"

namespace game {

void MannequinFallPostAction::OnCreated() {
    if (CopyFlag(*this)) DoAction2();
}

void MannequinFallPostAction::DoAction() {
    if (!ReadStep(conditionStepIndex)) return;
    ShowObjectOf(mannequinnTextInteraction, false);
    if (engine::Animator* anim = mannequinAnim.get()) anim->SetTrigger("Fall");
    MarkDone(*this);
}

void MannequinFallPostAction::DoAction2() {
    engine::Animator* anim = mannequinAnim.get();
    // Position and rotation are copied only when both links are present; with either one missing,
    // the text and this object are still hidden.
    if (const engine::Transform* pose = fallRotation.get(); anim && pose) {
        anim->transform().SetPosition(pose->position());
        anim->transform().SetRotation(pose->rotation());
    }
    ShowObjectOf(mannequinnTextInteraction, false);
    gameObject().SetActive(false);
}

void MannequinFallPostAction::Describe(engine::TypeBuilder<MannequinFallPostAction>& t) {
    t.Base<PostInteractionEventBase>();
    t.Field("mannequinAnim", &MannequinFallPostAction::mannequinAnim);
    t.Field("fallRotation", &MannequinFallPostAction::fallRotation);
    t.Field("mannequinnTextInteraction", &MannequinFallPostAction::mannequinnTextInteraction);
    t.Field("conditionStepIndex", &MannequinFallPostAction::conditionStepIndex);
    t.Method("DoAction2", &MannequinFallPostAction::DoAction2);
}

}  // namespace game
