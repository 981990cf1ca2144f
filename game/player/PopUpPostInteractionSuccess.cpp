/*
 * Logs a win and stores its step flag in GameData. A flag found set at creation is kept, so the
 * win is logged again each time the object is created.
 */
#include "game/player/PopUpPostInteractionSuccess.h"

#include "engine/core/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameData.h"

namespace game {

void PopUpPostInteractionSuccess::OnCreated() {
    isActivated = ReadStep(stepIndex);
    if (isActivated) engine::Log::Info("win");
}

void PopUpPostInteractionSuccess::DoAction() {
    engine::Log::Info("win");
    GameData::GetInstance()->SaveStepIndex(stepIndex);
    isActivated = true;
}

void PopUpPostInteractionSuccess::Describe(engine::TypeBuilder<PopUpPostInteractionSuccess>& t) {
    t.Base<PostInteractionEventBase>();
}

}  // namespace game
