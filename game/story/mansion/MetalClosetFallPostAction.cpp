/*
 * Triggers the closet's fall animation and records the step when the action runs.
 */
#include "game/story/mansion/MetalClosetFallPostAction.h"

#include "engine/anim/Animator.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/story/common/StoryFlags.h"

namespace game {

void MetalClosetFallPostAction::DoAction() {
    if (engine::Animator* closet = metalClosetAnim.get()) closet->SetTrigger("Fall");
    // Not tied to the animator: the step is marked even if none is assigned.
    MarkDone(*this);
}

void MetalClosetFallPostAction::Describe(engine::TypeBuilder<MetalClosetFallPostAction>& t) {
    t.Base<PostInteractionEventBase>();
    t.Field("metalClosetAnim", &MetalClosetFallPostAction::metalClosetAnim);
}

}  // namespace game
