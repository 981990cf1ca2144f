#include "game/narrative/AutomaticDialogueInteractionController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/narrative/DialogueInteractionController.h"

namespace game {

namespace {
// Seconds of game time the driver waits for an asked-for line to come up
// before it goes on as if it had. The panel's fade-in brings the line a
// frame or two after the continue; a continue the panel ignored (a camera
// step holds it) or a fade-in authored without its event never does.
constexpr float kLineArrivalBound = 2;
}  // namespace

void AutomaticDialogueInteractionController::OnCreated() { StartRoutine(Drive()); }

engine::Routine AutomaticDialogueInteractionController::Drive() {
    // A panel that is gone, or whose dialogue has ended (also while a line
    // was being typed), ends the driving: it cannot wait for good.
    auto ended = [this] {
        const DialogueInteractionController* panel = dialogue.get();
        return !panel || panel->hasDialogueFinished;
    };
    // Between a continue that asks for the next line and the fade-in's event
    // that shows it, the panel still reads "complete" for the line before:
    // counting the duration from then would cut the next line short. So the
    // driver waits for the asked-for line to come up (the first line too, when
    // created with a panel that has not shown it yet).
    int awaitedIndex = -1;
    float awaitingSince = engine::Time::time();
    if (const DialogueInteractionController* panel = dialogue.get())
        if (panel->currentIndex == 0 && panel->HasNextLine()) awaitedIndex = 1;

    for (;;) {
        if (ended()) {
            gameObject().SetActive(false);
            co_return;
        }
        DialogueInteractionController* panel = dialogue.get();
        if (awaitedIndex >= 0) {
            if (panel->currentIndex >= awaitedIndex) {
                awaitedIndex = -1;
            } else if (engine::Time::time() - awaitingSince >= kLineArrivalBound) {
                awaitedIndex = -1;
            }
        }
        if (awaitedIndex < 0 && panel->lineTypeWriteCompleted) {
            co_await engine::WaitSeconds(dialogueLineDuration);
            if ((panel = dialogue.get())) {
                if (panel->HasNextLine()) {
                    awaitedIndex = panel->currentIndex + 1;
                    awaitingSince = engine::Time::time();
                }
                panel->OnContinueDialogue();
            }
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
