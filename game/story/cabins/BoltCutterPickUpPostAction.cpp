/*
 * Shows the object of rovadWalkTrigger and marks the step done; when the flag is already set at
 * creation, the same action runs again, so the zone is open after a reload too.
 */
#include "game/story/cabins/BoltCutterPickUpPostAction.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/player/InteractionController.h"
#include "game/story/cabins/ShowHide.h"
#include "game/story/common/StoryFlags.h"

namespace game {

void BoltCutterPickUpPostAction::OnCreated() {
    if (CopyFlag(*this)) DoAction();
}

void BoltCutterPickUpPostAction::DoAction() {
    ShowObjectOf(rovadWalkTrigger, true);
    MarkDone(*this);
}

void BoltCutterPickUpPostAction::Describe(engine::TypeBuilder<BoltCutterPickUpPostAction>& t) {
    t.Base<PostInteractionEventBase>();
    t.Field("rovadWalkTrigger", &BoltCutterPickUpPostAction::rovadWalkTrigger);
}

}  // namespace game
