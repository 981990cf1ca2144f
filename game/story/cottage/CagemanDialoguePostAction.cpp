/*
 * Closes the caged man's dialogue: it ends the crying, arms the cageman's zone with audioTrigger,
 * then finishes and hides the dialogue's starters. A live end and a restore share DoAction, with
 * isActivated leaving out the one step that needs a running dialogue.
 */
#include "game/story/cottage/CagemanDialoguePostAction.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/narrative/DialogueTriggerEvent.h"
#include "game/player/InteractionController.h"
#include "game/story/common/AudioTriggerEventPostAction.h"
#include "game/story/common/StoryFlags.h"
#include "game/story/cottage/HallLinks.h"

namespace game {

void CagemanDialoguePostAction::OnCreated() {
    if (CopyFlag(*this)) DoAction();
}

void CagemanDialoguePostAction::DoAction() {
    if (running_) return;
    running_ = true;
    // The crying is finished and saved before its object is hidden, while the component is still
    // shown.
    if (AudioTriggerEventPostAction* crying = cryingSound.get()) crying->FinishAndSave();
    SetShown(cryingSound, false);
    if (InteractionController* zone = cagemanTriggerEvent.get()) {
        zone->gameObject().SetActive(true);
        zone->hasPostAction = true;
        zone->postAction = audioTrigger.get();
    }
    // A restore finds no dialogue running: only a live end finishes it.
    if (!isActivated)
        if (DialogueTriggerEvent* starter = dialogueTrigger.get()) starter->FinishDialogue();
    SetShown(dialogueTrigger, false);
    SetShown(dialogueTriggerEvent, false);
    // Cleared last, so the guard still stands while FinishDialogue may call back into DoAction; a
    // later separate call can run again.
    running_ = false;
}

void CagemanDialoguePostAction::Describe(engine::TypeBuilder<CagemanDialoguePostAction>& t) {
    using C = CagemanDialoguePostAction;
    t.Base<PostInteractionEventBase>();
    t.Field("cagemanTriggerEvent", &C::cagemanTriggerEvent);
    t.Field("audioTrigger", &C::audioTrigger);
    t.Field("cryingSound", &C::cryingSound);
    t.Field("dialogueTriggerEvent", &C::dialogueTriggerEvent);
    t.Field("dialogueTrigger", &C::dialogueTrigger);
}

}  // namespace game
