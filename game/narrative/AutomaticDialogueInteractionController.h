#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/task/Routine.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class DialogueInteractionController;

// Presses continue by itself for dialogues that play without taps: a fixed
// time after each line is fully typed, so a line shows for its typing time
// plus that time (it counts from the moment the asked-for line is up, not
// from the continue). Its routine starts when it is created, that is when a
// story script first activates its object together with its dialogue; at
// the dialogue's end it deactivates its own object.
class AutomaticDialogueInteractionController : public engine::Component {
public:
    // The panel it drives.
    engine::Ref<DialogueInteractionController> dialogue;
    // Seconds of game time between a fully typed line and the continue; a
    // story script may change it during a dialogue (it applies from the
    // next complete line on).
    float dialogueLineDuration = 0;

    void OnCreated() override;

    static void Describe(engine::TypeBuilder<AutomaticDialogueInteractionController>& t);

private:
    engine::Routine Drive();
};

}  // namespace game
