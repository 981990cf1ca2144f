#include "game/narrative/AutomaticDialogueInteractionController.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/narrative/DialogueInteractionController.h"

namespace game {

void AutomaticDialogueInteractionController::OnCreated() { StartRoutine(Drive()); }

engine::Routine AutomaticDialogueInteractionController::Drive() {
    // A panel that is gone, or whose dialogue has ended (also while a line
    // was being typed), ends the driving: it cannot wait for good.
    auto ended = [this] {
        const DialogueInteractionController* panel = dialogue.get();
        return !panel || panel->hasDialogueFinished;
    };
    for (;;) {
        if (ended()) {
            gameObject().SetActive(false);
            co_return;
        }
        if (dialogue->lineTypeWriteCompleted) {
            co_await engine::WaitSeconds(dialogueLineDuration);
            if (DialogueInteractionController* panel = dialogue.get()) panel->OnContinueDialogue();
        }
        co_await engine::NextFrame();
    }
}

void AutomaticDialogueInteractionController::Describe(engine::TypeBuilder<AutomaticDialogueInteractionController>& t) {
    t.Base<engine::Component>();
    t.Field("dialogue", &AutomaticDialogueInteractionController::dialogue);
    t.Field("dialogueLineDuration", &AutomaticDialogueInteractionController::dialogueLineDuration);
}

}  // namespace game
