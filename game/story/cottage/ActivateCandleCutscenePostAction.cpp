/*
 * Shows one zone and records the step. When CopyFlag reports the step as already set at creation,
 * the same DoAction runs again, so whatever is added to it must give the same result when
 * repeated.
 */
#include "game/story/cottage/ActivateCandleCutscenePostAction.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/player/InteractionController.h"
#include "game/story/common/StoryFlags.h"
#include "game/story/cottage/HallLinks.h"

namespace game {

void ActivateCandleCutscenePostAction::OnCreated() {
    if (CopyFlag(*this)) DoAction();
}

void ActivateCandleCutscenePostAction::DoAction() {
    SetShown(candleCutsceneTriggerEvent, true);
    MarkDone(*this);
}

void ActivateCandleCutscenePostAction::Describe(engine::TypeBuilder<ActivateCandleCutscenePostAction>& t) {
    t.Base<PostInteractionEventBase>();
    t.Field("candleCutsceneTriggerEvent", &ActivateCandleCutscenePostAction::candleCutsceneTriggerEvent);
}

}  // namespace game
