#include "game/story/cottage/Cottage2ndFloorDoorPostAction.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameData.h"
#include "game/player/InteractionController.h"

namespace game {

void Cottage2ndFloorDoorPostAction::OnCreated() {
    isActivated = ReadStep(stepIndex);
    if (isActivated && !ReadStep(otherStepIndex)) DoAction();
}

void Cottage2ndFloorDoorPostAction::DoAction() {
    if (InteractionController* door = cottage2ndFloorDoor.get()) door->gameObject().SetActive(true);
    if (isActivated) return;
    GameData::GetInstance()->SaveStepIndex(stepIndex);
    isActivated = true;
}

void Cottage2ndFloorDoorPostAction::Describe(engine::TypeBuilder<Cottage2ndFloorDoorPostAction>& t) {
    t.Base<PostInteractionEventBase>();
    t.Field("cottage2ndFloorDoor", &Cottage2ndFloorDoorPostAction::cottage2ndFloorDoor);
    t.Field("otherStepIndex", &Cottage2ndFloorDoorPostAction::otherStepIndex);
}

}  // namespace game
