/*
 * Judges the clocks one at a time as their hands move and ends the riddle when all four agree with
 * their answers. A hand's report picks that clock's two hands and its done flag, compares both
 * angles with the clock's entry in correctTimes and then looks at all four flags together.
 * OnEnable and Close only tell the event manager about the canvas.
 */
#include "game/riddles/dials/ClocksRiddleController.h"

#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameEventManager.h"
#include "game/core/PostInteractionEventBase.h"
#include "game/riddles/frame/RiddleChecks.h"
#include "game/riddles/frame/RiddleMath.h"

namespace game {

// Both sides go through the same rounding, so a hand left slightly off by floating-point turns
// still matches; comparing the floats directly would miss it.
bool ClocksRiddleController::Shows(float zDegrees, float answer) {
    return RiddleMath::WholeDegrees(zDegrees) == RiddleMath::WholeDegrees(answer);
}

void ClocksRiddleController::OnEnable() {
    GameEventManager::OnIsOnCanvas();
    GameEventManager::OnCommonCanvasDisable();
}

void ClocksRiddleController::Close() {
    GameEventManager::OnIsOffCanvas();
    GameEventManager::OnCommonCanvasEnable();
}

void ClocksRiddleController::OnValueChangedClock(int clockId) {
    // Ids past 2 name the last clock, as the hands are authored 0 to 3.
    std::vector<engine::Ref<engine::Transform>>* hands = &rr;
    bool* done = &rrDone;
    switch (clockId) {
        case 0: hands = &ll; done = &llDone; break;
        case 1: hands = &l; done = &lDone; break;
        case 2: hands = &r; done = &rDone; break;
        default: break;
    }
    // Checked before correctTimes is indexed below; a rejected id leaves the done flags as they
    // were.
    if (!RiddleChecks::InRange(clockId, correctTimes.size(), *this, "correctTimes")) return;
    if (hands->size() < 2 || !(*hands)[0] || !(*hands)[1]) {
        RiddleChecks::WarnOnce(*this, "clock " + std::to_string(clockId) + " has not two hands");
        return;
    }
    // The flag is worked out afresh on each report, so a clock moved off its time counts as undone
    // again.
    const engine::Vector2 answer = correctTimes[clockId];
    *done = Shows((*hands)[0]->localEulerZ(), answer.x) && Shows((*hands)[1]->localEulerZ(), answer.y);
    if (!(llDone && lDone && rDone && rrDone)) return;
    // Freezes the hands before the script runs. ClockHandRotation drags and reports only while
    // this is set.
    canContinue = false;
    if (postAction) postAction->DoAction();
}

void ClocksRiddleController::Describe(engine::TypeBuilder<ClocksRiddleController>& t) {
    t.Base<engine::Component>();
    t.Field("correctTimes", &ClocksRiddleController::correctTimes);
    t.Field("ll", &ClocksRiddleController::ll);
    t.Field("l", &ClocksRiddleController::l);
    t.Field("r", &ClocksRiddleController::r);
    t.Field("rr", &ClocksRiddleController::rr);
    t.Field("llDone", &ClocksRiddleController::llDone);
    t.Field("lDone", &ClocksRiddleController::lDone);
    t.Field("rDone", &ClocksRiddleController::rDone);
    t.Field("rrDone", &ClocksRiddleController::rrDone);
    t.Field("postAction", &ClocksRiddleController::postAction);
    t.Field("canContinue", &ClocksRiddleController::canContinue);
    t.Method("Close", &ClocksRiddleController::Close);
    t.Method("OnValueChangedClock", &ClocksRiddleController::OnValueChangedClock);
}

}  // namespace game
