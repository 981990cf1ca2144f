/*
 * Turns a target interaction into a pop-up one, either when the script's action runs or at
 * creation if its step flag is already set. Both roads go through Rewrite, which edits the target
 * in place and saves the flag, so a later scene start repeats the change.
 */
#include "game/player/PromptDialoguePostAction.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameData.h"
#include "game/player/InteractionController.h"

namespace game {

void PromptDialoguePostAction::OnCreated() {
    isActivated = ReadStep(stepIndex);
    if (isActivated) Rewrite();
}

void PromptDialoguePostAction::DoAction() {
    if (isActivated) return;
    Rewrite();
    GameData::GetInstance()->SaveStepIndex(stepIndex);
    isActivated = true;
}

void PromptDialoguePostAction::Rewrite() {
    InteractionController* target = interaction.get();
    if (!target) {
        engine::Log::Warning(gameObject().name, ": no interaction to turn into a pop-up");
        return;
    }
    // Has to come before the assignments below: the test needs the old type, and isRiddleDone must
    // end up false whatever RiddleDone does to it.
    if (target->_InteractionType == InteractionType::Riddle) {
        target->RiddleDone();
        target->RiddleObject = nullptr;
    }
    target->isRiddleDone = false;
    target->hasCondition = false;
    target->isSatisfied = false;
    target->_InteractionType = InteractionType::Popup;
    target->stepIndex = newInteractionStepIndex;
    target->info.clear();
    GameData::GetInstance()->SaveStepIndex(stepIndex);
    isActivated = true;
}

void PromptDialoguePostAction::Describe(engine::TypeBuilder<PromptDialoguePostAction>& t) {
    t.Base<PostInteractionEventBase>();
    t.Field("interaction", &PromptDialoguePostAction::interaction);
    t.Field("newInteractionStepIndex", &PromptDialoguePostAction::newInteractionStepIndex);
}

}  // namespace game
