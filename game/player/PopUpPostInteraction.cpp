/*
 * Stands in for a losing outcome by logging it and storing its step flag in GameData.
 */
#include "game/player/PopUpPostInteraction.h"

#include "engine/core/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameData.h"

namespace game {

void PopUpPostInteraction::OnCreated() {
    isActivated = ReadStep(stepIndex);
    if (!isActivated) return;
    GameData::GetInstance()->SetStepIndexToFalse(stepIndex);
    // Keeps the member in step with the stored flag just cleared, so the event starts as not yet
    // done.
    isActivated = false;
    engine::Log::Info("lost");
}

void PopUpPostInteraction::DoAction() {
    engine::Log::Info("lost");
    GameData::GetInstance()->SaveStepIndex(stepIndex);
    isActivated = true;
}

void PopUpPostInteraction::Describe(engine::TypeBuilder<PopUpPostInteraction>& t) {
    t.Base<PostInteractionEventBase>();
}

}  // namespace game
