#pragma once

#include "engine/core/Ref.h"
#include "engine/task/Routine.h"
#include "game/narrative/IDialoguePanel.h"
#include "game/narrative/SequentialEvent.h"

namespace game {

// Plays a dialogue: activates the panel's object, which plays the
// conversation it holds, and is finished once the panel reports the
// dialogue has ended (tested at once and then once per frame).
class DialogueEvent : public SequentialEvent {
public:
    // The dialogue panel; required.
    engine::Ref<IDialoguePanel> dialogueEvent;

    void Execute() override;

    static void Describe(engine::TypeBuilder<DialogueEvent>& t);

private:
    engine::Routine Run();
};

}  // namespace game
