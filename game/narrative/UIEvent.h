#pragma once

#include "engine/task/Routine.h"
#include "game/narrative/SequentialEvent.h"

namespace game {

// Raises or clears the modal state and hides or shows the shared HUD
// through the event bus, at once; finished one frame later.
class UIEvent : public SequentialEvent {
public:
    // true: modal state off, then the HUD shown when activateCanvas is set.
    // false: modal state on, then the HUD hidden, whatever activateCanvas holds.
    bool SetUIActive = false;
    bool activateCanvas = true;

    void Execute() override;

    static void Describe(engine::TypeBuilder<UIEvent>& t);

private:
    engine::Routine Run();
};

}  // namespace game
