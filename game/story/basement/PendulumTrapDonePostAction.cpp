/*
 * Puts two frames and a set of bars straight into their final pose when the object is created, if
 * its flag is already set. Without the flag they stay as authored.
 */
#include "game/story/basement/PendulumTrapDonePostAction.h"

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/story/common/StoryFlags.h"

namespace game {

void PendulumTrapDonePostAction::OnCreated() {
    if (!CopyFlag(*this)) return;
    for (engine::Animator* frame : {leftFrame.get(), rightFrame.get()}) {
        if (!frame) continue;
        // Switched off before the move, so that the animator cannot write its own height over the
        // one set here. Only the local y changes.
        frame->SetEnabled(false);
        engine::Vector3 at = frame->transform().localPosition();
        at.y = kLoweredFrameY;
        frame->transform().SetLocalPosition(at);
    }
    if (engine::Animator* bars = knightsBars.get()) bars->SetBool("Uped", true);
}

void PendulumTrapDonePostAction::Describe(engine::TypeBuilder<PendulumTrapDonePostAction>& t) {
    using S = PendulumTrapDonePostAction;
    t.Base<PostInteractionEventBase>();
    t.Field("leftFrame", &S::leftFrame);
    t.Field("rightFrame", &S::rightFrame);
    t.Field("knightsBars", &S::knightsBars);
    t.Field("framePositions", &S::framePositions);
}

}  // namespace game
