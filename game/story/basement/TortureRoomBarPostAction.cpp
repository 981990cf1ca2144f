/*
 * Rebuilds the bars and the door from three saved flags at creation, and records the lever's turn
 * during play. Both paths end in the same door check, which runs only once the second bar is done.
 */
#include "game/story/basement/TortureRoomBarPostAction.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/player/InteractionController.h"
#include "game/story/common/StoryFlags.h"

namespace game {

// Tests the first bar alone; the caller must already know that the second one is open.
void TortureRoomBarPostAction::ShowDoorIfFirstBarOpen() {
    if (!ReadStep(firstBarStepIndex)) return;
    if (InteractionController* door = tortureRoomLoadLevel.get()) door->gameObject().SetActive(true);
}

void TortureRoomBarPostAction::OnCreated() {
    // The nightmare flag outranks the other two: the door is hidden and the bars are left as
    // authored.
    if (ReadStep(nightmareStepIndex)) {
        if (InteractionController* door = tortureRoomLoadLevel.get()) door->gameObject().SetActive(false);
        return;
    }
    // Independent of the lever: with only this flag set, the bar is put straight at its open
    // position and the door stays untouched.
    if (ReadStep(firstBarStepIndex))
        if (engine::GameObject* bar = firstBar.get())
            if (engine::Transform* open = firstBarOpenPosition.get()) bar->transform().SetPosition(open->position());
    if (!CopyFlag(*this)) return;
    if (engine::GameObject* bar = secondBar.get())
        if (auto* animator = bar->GetComponent<engine::Animator>()) {
            // The animator must be running before the bool can open the bar.
            animator->SetEnabled(true);
            animator->SetBool("Opened", true);
        }
    ShowDoorIfFirstBarOpen();
}

void TortureRoomBarPostAction::DoAction() {
    MarkDone(*this);
    if (InteractionController* crank = crankLeverInteraction.get()) crank->RiddleDone();
    // If the first bar is still shut, the door waits for a later creation that finds both flags
    // set.
    ShowDoorIfFirstBarOpen();
}

void TortureRoomBarPostAction::Describe(engine::TypeBuilder<TortureRoomBarPostAction>& t) {
    using T = TortureRoomBarPostAction;
    t.Base<PostInteractionEventBase>();
    t.Field("firstBarStepIndex", &T::firstBarStepIndex);
    t.Field("firstBar", &T::firstBar);
    t.Field("firstBarOpenPosition", &T::firstBarOpenPosition);
    t.Field("secondBar", &T::secondBar);
    t.Field("tortureRoomLoadLevel", &T::tortureRoomLoadLevel);
    t.Field("crankLeverInteraction", &T::crankLeverInteraction);
    t.Field("nightmareStepIndex", &T::nightmareStepIndex);
}

}  // namespace game
