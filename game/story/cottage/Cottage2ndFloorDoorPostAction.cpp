/*
 * Shows a door once its step is reached, and on load repeats that only while a second flag is
 * still clear.
 */
#include "game/story/cottage/Cottage2ndFloorDoorPostAction.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/player/InteractionController.h"
#include "game/story/common/StoryFlags.h"

namespace game {

void Cottage2ndFloorDoorPostAction::OnCreated() {
    // With both flags set, or with neither, the door stays as the scene has it.
    if (CopyFlag(*this) && !ReadStep(otherStepIndex)) DoAction();
}

void Cottage2ndFloorDoorPostAction::DoAction() {
    if (InteractionController* door = cottage2ndFloorDoor.get()) door->gameObject().SetActive(true);
    // Skips setting the flag again when isActivated already holds.
    if (!isActivated) MarkDone(*this);
}

void Cottage2ndFloorDoorPostAction::Describe(engine::TypeBuilder<Cottage2ndFloorDoorPostAction>& t) {
    t.Base<PostInteractionEventBase>();
    t.Field("cottage2ndFloorDoor", &Cottage2ndFloorDoorPostAction::cottage2ndFloorDoor);
    t.Field("otherStepIndex", &Cottage2ndFloorDoorPostAction::otherStepIndex);
}

}  // namespace game
