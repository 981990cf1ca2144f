/*
 * Turns pointer drags and button presses into whole steps of a dial and matches its angle and last
 * direction against an ordered list. OnFrame passes a held drag to Drag and calls TestPattern on
 * release, whereas Rotate steps and tests at once. A drag may therefore pass over several angles,
 * and only the one it ends on is tested. patternIndex marks the next entry to meet and only moves
 * forward; once it equals the size of patternsCorrect, the safe opens.
 */
#include "game/riddles/locks/SafeRiddleController.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "game/core/GameEventManager.h"
#include "game/riddles/frame/RiddleChecks.h"
#include "game/riddles/frame/RiddleMath.h"

namespace game {

namespace {
// Degrees per step, ten steps to a full turn.
constexpr float kStep = 36.0f;
}

void SafeRiddleController::OnCreated() {
    // The sizes must agree: correctPattern bounds the index, but patternsCorrect decides when the
    // safe opens. Four entries with three flags would open it at the third.
    if (patternsCorrect.size() != correctPattern.size())
        RiddleChecks::WarnOnce(*this, "patternsCorrect has " + std::to_string(patternsCorrect.size()) +
                                          " entries, correctPattern " + std::to_string(correctPattern.size()));
}

void SafeRiddleController::SetClickedOnDial(bool value) {
    clickedOnDial = value;
    // Starts from the current pointer, so the first Drag does not measure a turn from where an
    // earlier drag ended.
    previous = engine::Input::PointerPosition();
}

void SafeRiddleController::OnFrame() {
    // Dragging comes before the release test, so the last movement still counts towards the stop.
    if (clickedOnDial) Drag();
    if (engine::Input::ButtonReleased(0)) {
        clickedOnDial = false;
        TestPattern();
        if (rotationSFX) rotationSFX->Stop();
    }
}

// Measures the turn between the last and the current pointer position, seen from the parent, or
// from the world origin without one. Positive turns are counterclockwise.
void SafeRiddleController::Drag() {
    const engine::Transform* centre = transform().parent();
    const engine::Vector3 origin = centre ? centre->position() : engine::Vector3::zero();
    const engine::Vector3 pointer = engine::Input::PointerPosition();
    const float delta = RiddleMath::TurnStep(previous - origin, pointer - origin);
    accumulated += delta;
    // Turns of 20 and 20 degrees add up to 40: the dial makes one step of 36 and the count
    // restarts at 0, dropping the other 4.
    if (std::abs(accumulated) >= kStep) {
        transform().Rotate(accumulated >= 0 ? kStep : -kStep);
        // The turn that crosses the threshold has the same sign as the sum, so this direction
        // agrees with the step just made.
        clockWise = delta < 0;
        accumulated = 0;
        if (rotationSFX) rotationSFX->Play();
    }
    previous = pointer;
}

void SafeRiddleController::Rotate(bool isClockwise) {
    transform().Rotate(isClockwise ? -kStep : kStep);
    // Must be set before TestPattern, which compares it with the entry's direction.
    clockWise = isClockwise;
    TestPattern();
}

void SafeRiddleController::TestPattern() {
    // Also ends the test once every entry has been met.
    if (patternIndex < 0 || patternIndex >= static_cast<int>(correctPattern.size())) return;
    // A dial turned back to 0 may read 359.99: taken modulo 360 it still meets 0.
    const int angle = RiddleMath::WholeDegrees(transform().localEulerZ());
    const SafePattern& next = correctPattern[patternIndex];
    // For an entry of 72 clockwise, a step down from 108 matches, while a step up from 36 reaches
    // the same angle but is refused. One degree of slack absorbs rounding.
    if (std::abs(static_cast<float>(angle) - next.degree) > 1.0f || clockWise != next.clockwise) return;
    if (patternIndex < static_cast<int>(patternsCorrect.size())) patternsCorrect[patternIndex] = true;
    ++patternIndex;
    if (auto* click = GetComponent<engine::AudioSource>()) click->Play();
    if (patternIndex != static_cast<int>(patternsCorrect.size())) return;
    if (OpenSafe) OpenSafe->SetActive(true);
    if (clockwise) clockwise->gameObject().SetActive(false);
    if (counterClockwise) counterClockwise->gameObject().SetActive(false);
    if (engine::Transform* centre = transform().parent()) centre->gameObject().SetActive(false);
}

void SafeRiddleController::CloseRiddle() {
    GameEventManager::OnIsOffCanvas();
    GameEventManager::OnCommonCanvasEnable();
}

void SafeRiddleController::SafePattern::Describe(engine::TypeBuilder<SafePattern>& t) {
    t.Field("degree", &SafePattern::degree);
    t.Field("clockwise", &SafePattern::clockwise);
}

// Two registered names differ only in a capital: clockWise is the last direction, clockwise a
// button.
void SafeRiddleController::Describe(engine::TypeBuilder<SafeRiddleController>& t) {
    t.Base<engine::Component>();
    t.Field("clockWise", &SafeRiddleController::clockWise);
    t.Field("correctPattern", &SafeRiddleController::correctPattern);
    t.Field("patternsCorrect", &SafeRiddleController::patternsCorrect);
    t.Field("patternIndex", &SafeRiddleController::patternIndex);
    t.Field("OpenSafe", &SafeRiddleController::OpenSafe);
    t.Field("rotationSFX", &SafeRiddleController::rotationSFX);
    t.Field("clockwise", &SafeRiddleController::clockwise);
    t.Field("counterClockwise", &SafeRiddleController::counterClockwise);
    t.Field("clickedOnDial", &SafeRiddleController::clickedOnDial);
    t.Field("previous", &SafeRiddleController::previous);
    t.Field("accumulated", &SafeRiddleController::accumulated);
    t.Method("SetClickedOnDial", &SafeRiddleController::SetClickedOnDial);
    t.Method("Rotate", &SafeRiddleController::Rotate);
    t.Method("CloseRiddle", &SafeRiddleController::CloseRiddle);
}

}  // namespace game
