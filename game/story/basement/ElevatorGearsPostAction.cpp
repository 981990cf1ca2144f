/*
 * Replaces a solved riddle with the fitted gears, either live or on load. DoAction starts
 * FitGears, which makes the swap, marks the action done and sends the canvas events. OnCreated
 * sets the same end state at once when CopyFlag returns true, without waits or events.
 */
#include "game/story/basement/ElevatorGearsPostAction.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameEventManager.h"
#include "game/player/InteractionController.h"
#include "game/player/InventoryController.h"
#include "game/story/common/FindInventory.h"
#include "game/story/common/StoryFlags.h"

namespace game {

void ElevatorGearsPostAction::OnCreated() {
    const bool fitted = CopyFlag(*this);
    // Written both ways, so gears authored as visible are hidden until they are fitted.
    if (engine::GameObject* g = gears.get()) g->SetActive(fitted);
    if (fitted)
        if (InteractionController* riddle = riddleController.get()) riddle->gameObject().SetActive(false);
}

void ElevatorGearsPostAction::DoAction() {
    // The riddle reports its success once; a second report changes nothing.
    if (isActivated || fitting_) return;
    // Set before the routine starts, because MarkDone comes a second later and a report in between
    // would start a second fitting.
    fitting_ = true;
    StartRoutine(FitGears());
}

engine::Routine ElevatorGearsPostAction::FitGears() {
    co_await engine::WaitSeconds(1);
    if (InteractionController* riddle = riddleController.get()) {
        if (engine::GameObject* panel = riddle->RiddleObject.get()) panel->SetActive(false);
        riddle->gameObject().SetActive(false);
    }
    if (engine::GameObject* g = gears.get()) g->SetActive(true);
    MarkDone(*this);
    GameEventManager::OnIsOffCanvas();
    GameEventManager::OnCommonCanvasEnable();
    co_await engine::WaitSeconds(1);
    // Runs a second after the canvas events and is skipped when no inventory is found.
    if (InventoryController* inventory = FindInventory()) inventory->RefreshInventory();
    // Cleared after the last wait, so DoAction refuses further reports for the whole routine.
    fitting_ = false;
}

void ElevatorGearsPostAction::Describe(engine::TypeBuilder<ElevatorGearsPostAction>& t) {
    using S = ElevatorGearsPostAction;
    t.Base<PostInteractionEventBase>();
    t.Field("riddleController", &S::riddleController);
    t.Field("gears", &S::gears);
}

}  // namespace game
