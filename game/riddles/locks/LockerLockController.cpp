/*
 * Turns button presses into rolls of the digit wheels and runs the lock's ending once the digits
 * spell the code. MoveDigitUp and MoveDigitDown feed Roll, which checks the index and starts the
 * RollWheel routine; that slides the wheel, changes its value, has ShowDigit redraw the images and
 * asks CodeMet whether to start Opened. The lock's state is currentDigitsValues, and the images
 * are only drawn from it. OnCreated must run before the first roll, because it sizes the rolling_
 * flags that Roll indexes.
 */
#include "game/riddles/locks/LockerLockController.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/GameEventManager.h"
#include "game/core/PostInteractionEventBase.h"
#include "game/riddles/frame/RiddleChecks.h"

namespace game {

void LockerLockController::OnCreated() {
    // The wheel count comes from digits and the other lists are measured against it. A mismatch
    // only warns, as the code below checks the list bounds before it rolls a wheel, sets a button
    // or picks a sprite.
    const std::size_t wheels = digits.size();
    if (currentDigitsValues.size() != wheels)
        RiddleChecks::WarnOnce(*this, "currentDigitsValues has " + std::to_string(currentDigitsValues.size()) +
                                          " entries for " + std::to_string(wheels) + " wheels");
    if (buttons.size() != 2 * wheels)
        RiddleChecks::WarnOnce(*this, "buttons has " + std::to_string(buttons.size()) + " entries for " +
                                          std::to_string(wheels) + " wheels (two each)");
    if (numbers.size() != 10)
        RiddleChecks::WarnOnce(*this, "numbers has " + std::to_string(numbers.size()) + " sprites, not 10");
    rolling_.assign(wheels, false);
}

void LockerLockController::OnEnable() {
    GameEventManager::OnCommonCanvasDisable();
    GameEventManager::OnIsOnCanvas();
}

void LockerLockController::OnDisable() {
    GameEventManager::OnCommonCanvasEnable();
    GameEventManager::OnIsOffCanvas();
    // Switched off on its own, the panel goes with it.
    if (gameObject().activeSelf()) gameObject().SetActive(false);
}

// Up (+1) moves the wheel towards larger y and raises its digit by one; down (-1) does the
// reverse.
void LockerLockController::MoveDigitUp(int wheel) { Roll(wheel, 1); }
void LockerLockController::MoveDigitDown(int wheel) { Roll(wheel, -1); }

void LockerLockController::Roll(int wheel, int direction) {
    // RollWheel and ShowDigit index both lists and dereference the wheel without checks of their
    // own, so every roll has to pass here first.
    if (!RiddleChecks::InRange(wheel, digits.size(), *this, "digits") ||
        !RiddleChecks::InRange(wheel, currentDigitsValues.size(), *this, "currentDigitsValues") || !digits[wheel])
        return;
    // The wheel's own buttons are off while it rolls; a call made meanwhile waits for none.
    if (rolling_[wheel]) return;
    StartRoutine(RollWheel(wheel, direction));
}

void LockerLockController::SetWheelButtonsInteractable(int wheel, bool value) {
    // Wheel 3 owns buttons 6 and 7; an entry past the end or null is skipped.
    for (int i : {2 * wheel, 2 * wheel + 1})
        if (i < static_cast<int>(buttons.size()) && buttons[i]) buttons[i]->SetInteractable(value);
}

engine::Routine LockerLockController::RollWheel(int wheel, int direction) {
    rolling_[wheel] = true;
    // The close button stays hidden for the roll and comes back at the end only if the code is not
    // met.
    if (closeButton) closeButton->gameObject().SetActive(false);
    SetWheelButtonsInteractable(wheel, false);
    engine::Transform& wheelTransform = *digits[wheel];
    const engine::Vector3 start = wheelTransform.localPosition();
    // A distance of zero or less rolls at once: the loop cannot run forever.
    float moved = 0;
    // moved is negative on a downward roll, hence the absolute value. With distance 100, direction
    // -1 and frames of 0.25 s the steps are -25 each, and the loop ends after four.
    while (std::abs(moved) < distance) {
        const float step = distance * static_cast<float>(direction) * engine::Time::deltaTime();
        engine::Vector3 at = wheelTransform.localPosition();
        at.y += step;
        wheelTransform.SetLocalPosition(at);
        moved += step;
        co_await engine::NextFrame();
    }
    // The last frame can overshoot: distance 100 with 0.3 s frames runs to 120. The landing place
    // is therefore worked out from start, not from the summed steps.
    engine::Vector3 landed = start;
    landed.y = start.y + distance * static_cast<float>(direction);
    wheelTransform.SetLocalPosition(landed);
    int& digit = currentDigitsValues[wheel];
    // Adding 10 keeps the remainder from going negative: 0 rolled down gives -1, then 9; 9 rolled
    // up gives 10, then 0.
    digit = ((digit + direction) % 10 + 10) % 10;
    // Needs the new value already stored. No frame wait lies between this and the jump back to
    // start, so the two changes appear together.
    ShowDigit(wheel);
    // The images now show the new digit where the old one stood.
    wheelTransform.SetLocalPosition(start);
    SetWheelButtonsInteractable(wheel, true);
    rolling_[wheel] = false;
    // CodeMet reads the stored values, so it has to follow the update above.
    if (CodeMet()) {
        StartRoutine(Opened());
    } else if (closeButton) {
        closeButton->gameObject().SetActive(true);
    }
}

void LockerLockController::ShowDigit(int wheel) {
    const int digit = currentDigitsValues[wheel];
    // Adding 9 stands for subtracting 1 without going below zero: digit 0 shows 9, 0, 1 and digit
    // 9 shows 8, 9, 0.
    const int shown[3] = {(digit + 9) % 10, digit, (digit + 1) % 10};
    engine::Transform& wheelTransform = *digits[wheel];
    for (int child = 0; child < 3 && child < wheelTransform.childCount(); ++child) {
        auto* image = wheelTransform.GetChild(child)->gameObject().GetComponent<engine::Image>();
        if (image && shown[child] < static_cast<int>(numbers.size())) image->sprite = numbers[shown[child]];
    }
}

// Joins the digits without separators and compares them as text, so leading zeros count: 0, 4, 2
// reads "042", which differs from "42".
bool LockerLockController::CodeMet() const {
    std::string reading;
    for (int digit : currentDigitsValues) reading += std::to_string(digit);
    return reading == correct;
}

// Waits a second with the finished code on view, then calls the action while the panel is still
// active and switches the panel off last.
engine::Routine LockerLockController::Opened() {
    co_await engine::WaitSeconds(1);
    if (postAction) postAction->DoAction();
    gameObject().SetActive(false);
}

// rolling_ is not registered, since OnCreated builds it anew.
void LockerLockController::Describe(engine::TypeBuilder<LockerLockController>& t) {
    t.Base<engine::Component>();
    t.Field("numbers", &LockerLockController::numbers);
    t.Field("digits", &LockerLockController::digits);
    t.Field("currentDigitsValues", &LockerLockController::currentDigitsValues);
    t.Field("buttons", &LockerLockController::buttons);
    t.Field("closeButton", &LockerLockController::closeButton);
    t.Field("distance", &LockerLockController::distance);
    t.Field("correct", &LockerLockController::correct);
    t.Field("postAction", &LockerLockController::postAction);
    t.Method("MoveDigitUp", &LockerLockController::MoveDigitUp);
    t.Method("MoveDigitDown", &LockerLockController::MoveDigitDown);
}

}  // namespace game
