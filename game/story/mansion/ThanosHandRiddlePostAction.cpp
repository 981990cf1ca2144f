/*
 * Shows two gems from saved steps: the script's own step shows both, otherwise each follows its
 * own step.
 */
#include "game/story/mansion/ThanosHandRiddlePostAction.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/story/cabins/ShowHide.h"
#include "game/story/common/StoryFlags.h"

namespace game {

void ThanosHandRiddlePostAction::OnCreated() {
    if (CopyFlag(*this)) {
        // The complete state wins over the single steps, so the return keeps them from hiding a
        // gem again.
        DoAction();
        return;
    }
    // Passing the step as the flag also hides a gem that is not yet set in.
    Show(redGem, ReadStep(stepIndexRed));
    Show(greenGem, ReadStep(stepIndexGreen));
}

void ThanosHandRiddlePostAction::DoAction() {
    Show(redGem, true);
    Show(greenGem, true);
}

void ThanosHandRiddlePostAction::Describe(engine::TypeBuilder<ThanosHandRiddlePostAction>& t) {
    using S = ThanosHandRiddlePostAction;
    t.Base<PostInteractionEventBase>();
    t.Field("redGem", &S::redGem);
    t.Field("greenGem", &S::greenGem);
    t.Field("stepIndexRed", &S::stepIndexRed);
    t.Field("stepIndexGreen", &S::stepIndexGreen);
}

}  // namespace game
