/*
 * Turns a linked interaction into an unconditional one with a new step and a new follow-up action.
 * DoAction and the restore in OnCreated share DoAction2, so both leave the interaction with the
 * same settings.
 */
#include "game/story/cabins/SpotLightBatteryPostAction.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/player/InteractionController.h"
#include "game/story/common/StoryFlags.h"

namespace game {

void SpotLightBatteryPostAction::OnCreated() {
    if (CopyFlag(*this)) DoAction2();
}

void SpotLightBatteryPostAction::DoAction() {
    if (isActivated) return;
    DoAction2();
}

void SpotLightBatteryPostAction::DoAction2() {
    if (InteractionController* spot = interaction.get()) {
        // The old condition is satisfied while hasCondition is still true; the lines below then
        // clear both hasCondition and isSatisfied.
        if (spot->hasCondition) spot->SatisfiyCondition();
        spot->isRiddleDone = false;
        spot->hasCondition = false;
        spot->isSatisfied = false;
        spot->hasPostAction = true;
        spot->stepIndex = newInteractionStepIndex;
        spot->postAction = postAction;
        spot->info.clear();
    }
    // Outside the block, so the step is marked even when no interaction is linked.
    MarkDone(*this);
}

void SpotLightBatteryPostAction::Describe(engine::TypeBuilder<SpotLightBatteryPostAction>& t) {
    t.Base<PostInteractionEventBase>();
    t.Field("postAction", &SpotLightBatteryPostAction::postAction);
    t.Field("interaction", &SpotLightBatteryPostAction::interaction);
    t.Field("newInteractionStepIndex", &SpotLightBatteryPostAction::newInteractionStepIndex);
    t.Method("DoAction2", &SpotLightBatteryPostAction::DoAction2);
}

}  // namespace game
