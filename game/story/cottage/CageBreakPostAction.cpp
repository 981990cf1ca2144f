/*
 * Switches the hall from the whole cage to the broken one by showing and hiding fixed sets of
 * objects, then marks the step. A restore goes through the same DoAction, which works because each
 * call sets a state outright instead of toggling it.
 */
#include "game/story/cottage/CageBreakPostAction.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/player/InteractionController.h"
#include "game/story/common/StoryFlags.h"
#include "game/story/cottage/HallLinks.h"

namespace game {

void CageBreakPostAction::OnCreated() {
    // The zone is hidden before the flag is looked at; in the other order, this line would hide
    // the zone that a restore has just shown.
    SetShown(activateCandleCutSceneTriggerEvent, false);
    if (CopyFlag(*this)) DoAction();
}

void CageBreakPostAction::DoAction() {
    SetShown(cageDoorClosed, false);
    SetShown(cageDoorOpened, true);
    SetShown(activateCandleCutSceneTriggerEvent, true);
    SetShown(paperman, false);
    SetShown(triggerEvent, false);
    SetShown(randomAudioTriggerEvent, false);
    SetShown(notBrokenCageInteraction, false);
    SetShown(brokenCageInteraction, true);
    MarkDone(*this);
}

void CageBreakPostAction::Describe(engine::TypeBuilder<CageBreakPostAction>& t) {
    using C = CageBreakPostAction;
    t.Base<PostInteractionEventBase>();
    t.Field("cageDoorOpened", &C::cageDoorOpened);
    t.Field("cageDoorClosed", &C::cageDoorClosed);
    t.Field("triggerEvent", &C::triggerEvent);
    t.Field("randomAudioTriggerEvent", &C::randomAudioTriggerEvent);
    t.Field("notBrokenCageInteraction", &C::notBrokenCageInteraction);
    t.Field("brokenCageInteraction", &C::brokenCageInteraction);
    t.Field("paperman", &C::paperman);
    t.Field("activateCandleCutSceneTriggerEvent", &C::activateCandleCutSceneTriggerEvent);
}

}  // namespace game
