/*
 * Polls two step flags, at creation and then each frame, and switches itself off once they allow
 * the bridge to run.
 */
#include "game/story/jungle/BridgeInteractionActivation.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/core/PostInteractionEventBase.h"
#include "game/player/InteractionController.h"

namespace game {

void BridgeInteractionActivation::Check() {
    InteractionController* lever = bridgeInteraction.get();
    PostInteractionEventBase* bridge = bridgePostAction.get();
    // The null tests come first because both stepIndex reads depend on them. Lever set and bridge
    // clear gives true; with both set it is false, and the bridge script is kept off.
    conditionSatisfied = lever && bridge && PostInteractionEventBase::ReadStep(lever->stepIndex) &&
                         !PostInteractionEventBase::ReadStep(bridge->stepIndex);
    if (conditionSatisfied) {
        lever->SatisfiyCondition();
        bridge->SetEnabled(true);
        SetEnabled(false);
    } else if (bridge) {
        bridge->SetEnabled(false);
    }
}

void BridgeInteractionActivation::Describe(engine::TypeBuilder<BridgeInteractionActivation>& t) {
    using S = BridgeInteractionActivation;
    t.Base<engine::Component>();
    t.Field("bridgeInteraction", &S::bridgeInteraction);
    t.Field("bridgePostAction", &S::bridgePostAction);
    t.Field("conditionSatisfied", &S::conditionSatisfied);
}

}  // namespace game
