/*
 * Passes the approach on to the trap's own zone once, recording the step in its story flag so that
 * later calls do nothing.
 */
#include "game/story/jungle/StoneTrapFirstTriggerPostAction.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/player/InteractionController.h"
#include "game/story/common/StoryFlags.h"

namespace game {

void StoneTrapFirstTriggerPostAction::DoAction() {
    if (isActivated) return;
    MarkDone(*this);
    if (InteractionController* trap = trapTrigger.get()) trap->gameObject().SetActive(true);
    if (InteractionController* first = triggerA.get()) first->gameObject().SetActive(false);
    // Its own object goes last, after the flag is marked and the other two zones are switched.
    gameObject().SetActive(false);
}

void StoneTrapFirstTriggerPostAction::Describe(engine::TypeBuilder<StoneTrapFirstTriggerPostAction>& t) {
    t.Base<PostInteractionEventBase>();
    t.Field("trapTrigger", &StoneTrapFirstTriggerPostAction::trapTrigger);
    t.Field("triggerA", &StoneTrapFirstTriggerPostAction::triggerA);
}

}  // namespace game
