/*
 * Solves the fan riddle when the blades stand still with the marker in their trigger. Each frame
 * writes that condition into the step; the first time it holds, the fan's canClick is cleared and
 * the close is scheduled.
 */
#include "game/riddles/dials/FanbladeRiddleController.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameEventManager.h"
#include "game/riddles/dials/FanBladeRotationController.h"
#include "game/riddles/frame/RiddleChecks.h"

namespace game {

void FanbladeRiddleController::OnEnable() { GameEventManager::OnCommonCanvasDisable(); }

void FanbladeRiddleController::OnFrame() {
    if (!RiddleChecks::Linked(fanblade, *this, "fanblade") || !RiddleChecks::StepInRange(stepIndex, *this, "stepIndex"))
        return;
    const bool stopped = fanblade->currentSpeed == 0 && fanblade->isInTrigger;
    // Written before the isFinished test, so the step follows the fan both ways, even after the
    // first success.
    RiddleChecks::SetStep(stepIndex, stopped);
    if (!stopped || isFinished) return;
    isFinished = true;
    fanblade->canClick = false;
    // The name must stay the same as the one registered in Describe. isFinished keeps this from
    // being scheduled again.
    CallLater("CloseRiddle", 1);
}

void FanbladeRiddleController::CloseRiddle() {
    GameEventManager::OnCommonCanvasEnable();
    GameEventManager::OnIsOffCanvas();
    // The interaction is switched off only when the step is set; closed unsolved, it is left as it
    // was.
    if (RiddleChecks::Step(stepIndex) && fanbladeInteraction) fanbladeInteraction->SetActive(false);
    gameObject().SetActive(false);
}

void FanbladeRiddleController::Describe(engine::TypeBuilder<FanbladeRiddleController>& t) {
    t.Base<engine::Component>();
    t.Field("stepIndex", &FanbladeRiddleController::stepIndex);
    t.Field("fanblade", &FanbladeRiddleController::fanblade);
    t.Field("fanbladeInteraction", &FanbladeRiddleController::fanbladeInteraction);
    t.Field("isFinished", &FanbladeRiddleController::isFinished);
    t.Method("CloseRiddle", &FanbladeRiddleController::CloseRiddle);
}

}  // namespace game
