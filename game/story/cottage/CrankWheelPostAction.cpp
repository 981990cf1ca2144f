/*
 * Fits the crank and sets the flag, and does both again on load when the flag is already set.
 */
#include "game/story/cottage/CrankWheelPostAction.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/story/common/StoryFlags.h"

namespace game {

void CrankWheelPostAction::OnCreated() {
    if (!CopyFlag(*this)) return;
    DoAction();
    // Only a load hides this object; after DoAction in play it stays active.
    gameObject().SetActive(false);
}

void CrankWheelPostAction::DoAction() {
    if (CrankWheelController* wheel = wheelController.get()) wheel->PlaceCrank();
    MarkDone(*this);
}

void CrankWheelPostAction::Describe(engine::TypeBuilder<CrankWheelPostAction>& t) {
    t.Base<PostInteractionEventBase>();
    t.Field("wheelController", &CrankWheelPostAction::wheelController);
}

}  // namespace game
