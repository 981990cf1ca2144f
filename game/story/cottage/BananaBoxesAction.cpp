/*
 * Rewires an existing interaction so that it runs the bananaBoxes script, and shows the door
 * upstairs. The rewiring lives only in the scene's objects, so OnCreated repeats DoAction2 when
 * the step is already set; DoAction adds the once-only check and the flag.
 */
#include "game/story/cottage/BananaBoxesAction.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/player/InteractionController.h"
#include "game/story/common/StoryFlags.h"

namespace game {

void BananaBoxesAction::OnCreated() {
    if (CopyFlag(*this)) DoAction2();
}

void BananaBoxesAction::DoAction() {
    if (isActivated) return;
    DoAction2();
    MarkDone(*this);
}

void BananaBoxesAction::DoAction2() {
    if (engine::GameObject* previous = previousInteraction.get()) {
        if (auto* interaction = previous->GetComponent<InteractionController>()) {
            interaction->_InteractionType = InteractionType::Neutral;
            // The flag and the script are set together, so the interaction is both marked as
            // having a script and given one.
            interaction->hasPostAction = true;
            interaction->postAction = bananaBoxes;
        }
    }
    if (InteractionController* door = cottage2ndFloorDoor.get()) door->gameObject().SetActive(true);
}

void BananaBoxesAction::Describe(engine::TypeBuilder<BananaBoxesAction>& t) {
    t.Base<PostInteractionEventBase>();
    t.Field("bananaBoxes", &BananaBoxesAction::bananaBoxes);
    t.Field("cottage2ndFloorDoor", &BananaBoxesAction::cottage2ndFloorDoor);
    t.Field("previousInteraction", &BananaBoxesAction::previousInteraction);
    t.Method("DoAction2", &BananaBoxesAction::DoAction2);
}

}  // namespace game
