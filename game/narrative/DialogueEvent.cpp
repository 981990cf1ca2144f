#include "game/narrative/DialogueEvent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {

void DialogueEvent::Execute() {
    if (CanStart()) StartRoutine(Run());
}

engine::Routine DialogueEvent::Run() {
    StepRun run(*this);
    IDialoguePanel* panel = dialogueEvent.get();
    if (!panel) {
        FinishForMissing("dialogueEvent");
        co_return;
    }
    panel->gameObject().SetActive(true);
    // A panel that is gone, or whose object is no longer active without
    // having finished (it closed at once for its step flag, or it sits under
    // an inactive parent), will never report an end: the step stops
    // waiting instead of holding the sequence for good.
    for (;;) {
        panel = dialogueEvent.get();
        if (panel && panel->HasDialogueFinished()) break;
        if (!panel || !panel->gameObject().activeInHierarchy()) {
            engine::Log::Warning("DialogueEvent on ", gameObject().name,
                                 ": the dialogue panel closed without finishing its dialogue; counted as finished");
            break;
        }
        co_await engine::NextFrame();
    }
    MarkFinished();
}

void DialogueEvent::Describe(engine::TypeBuilder<DialogueEvent>& t) {
    t.Base<SequentialEvent>();
    t.Field("dialogueEvent", &DialogueEvent::dialogueEvent);
}

}  // namespace game
