#include "game/story/cottage/CrankWheelPostAction.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/ByNameCalls.h"
#include "game/core/GameData.h"

namespace game {

void CrankWheelPostAction::OnCreated() {
    isActivated = ReadStep(stepIndex);
    if (!isActivated) return;
    DoAction();
    gameObject().SetActive(false);
}

void CrankWheelPostAction::DoAction() {
    ByNameCalls::Call(wheelController.get(), PendingCalls::CrankWheelController::PlaceCrank);
    GameData::GetInstance()->SaveStepIndex(stepIndex);
    isActivated = true;
}

void CrankWheelPostAction::Describe(engine::TypeBuilder<CrankWheelPostAction>& t) {
    t.Base<PostInteractionEventBase>();
    t.Field("wheelController", &CrankWheelPostAction::wheelController);
}

}  // namespace game
