/*
 * Turns the manhole's riddle interaction into a level-loading one and marks the step done. A live
 * run and a restore share DoAction2; isActivated tells them apart inside it.
 */
#include "game/story/cottage/AxeItemPostAction.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/player/InteractionController.h"
#include "game/story/common/StoryFlags.h"
#include "game/story/cottage/HallLinks.h"

namespace game {

void AxeItemPostAction::OnCreated() {
    if (CopyFlag(*this)) DoAction2();
}

void AxeItemPostAction::DoAction() {
    if (!isActivated) DoAction2();
}

void AxeItemPostAction::DoAction2() {
    if (InteractionController* manhole = interaction.get()) {
        // The condition is answered from the manhole's own stepIndex, not from this action's flag.
        if (manhole->hasCondition) manhole->isSatisfied = ReadStep(manhole->stepIndex);
        // The riddle is closed while the type is still Riddle and RiddleObject is still set; both
        // are overwritten just after.
        if (manhole->_InteractionType == InteractionType::Riddle) {
            manhole->RiddleDone();
            manhole->RiddleObject = nullptr;
        }
        manhole->_InteractionType = InteractionType::LoadLevel;
        manhole->FacingRight = IsRightFace;
        manhole->NextSceneName = nextSceneName;
        // DoAction gets here only with isActivated false, so a live run does not show the broken
        // look.
        if (isActivated) SetShown(broken, true);
        manhole->Indicator = newIndicator;
        manhole->info.clear();
        manhole->RespawnPointIndex = respawnPointIndex;
    }
    MarkDone(*this);
}

void AxeItemPostAction::Describe(engine::TypeBuilder<AxeItemPostAction>& t) {
    using C = AxeItemPostAction;
    t.Base<PostInteractionEventBase>();
    t.Field("interaction", &C::interaction);
    t.Field("broken", &C::broken);
    t.Field("newIndicator", &C::newIndicator);
    t.Field("respawnPointIndex", &C::respawnPointIndex);
    t.Field("nextSceneName", &C::nextSceneName);
    t.Field("IsRightFace", &C::IsRightFace);
    t.Method("DoAction2", &C::DoAction2);
}

}  // namespace game
