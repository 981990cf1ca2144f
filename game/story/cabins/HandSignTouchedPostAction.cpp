/*
 * Passes a touch on to the statue riddle after playing the press animation; it keeps no guard of
 * its own, so each touch is passed on.
 */
#include "game/story/cabins/HandSignTouchedPostAction.h"

#include "engine/anim/Animator.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/story/cabins/StatuePlacementPostAction.h"

namespace game {

void HandSignTouchedPostAction::DoAction() {
    if (engine::Animator* sign = leverAnim.get()) sign->SetTrigger("Pressed");
    if (StatuePlacementPostAction* statues = statuePlacementPostAction.get()) {
        // Must be set before the call below, so that DoAction already sees the hand as touched.
        statues->handTouched = true;
        statues->DoAction();
    }
}

void HandSignTouchedPostAction::Describe(engine::TypeBuilder<HandSignTouchedPostAction>& t) {
    t.Base<PostInteractionEventBase>();
    t.Field("statuePlacementPostAction", &HandSignTouchedPostAction::statuePlacementPostAction);
    t.Field("leverAnim", &HandSignTouchedPostAction::leverAnim);
}

}  // namespace game
