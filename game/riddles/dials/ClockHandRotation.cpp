/*
 * Turns the pointer's movement round the clock face into fixed steps of a hand. A press stores the
 * pointer; while dragging, each frame adds the angle swept since the last one, and a full 30
 * degrees turns this hand, its hour hand and their scene copies together. Each dragged frame then
 * reports the clock to the riddle, which clears canContinue once solved and so stops further
 * dragging.
 */
#include "game/riddles/dials/ClockHandRotation.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/riddles/dials/ClocksRiddleController.h"
#include "game/riddles/frame/RiddleChecks.h"
#include "game/riddles/frame/RiddleMath.h"

namespace game {

namespace {
// Twelve minute steps make a full turn, 12 x 30 = 360, and move the hour hand 12 x 2.5 = 30
// degrees, one hour on the face.
constexpr float kMinuteStep = 30.0f;
constexpr float kHourStep = 2.5f;

void Turn(engine::Transform* hand, float degrees) {
    if (hand) hand->Rotate(degrees);
}
}  // namespace

void ClockHandRotation::OnCreated() { controller = engine::FindFirst<ClocksRiddleController>(); }

// The pointer is stored here so that the first dragged frame measures from the press, not from
// where the last drag ended.
void ClockHandRotation::Clicked() {
    previous = engine::Input::PointerPosition();
    clicked = true;
}

ClocksRiddleController* ClockHandRotation::OwningClocks() const {
    // The hand lies under its clock face, under the clock, under the riddle.
    engine::Transform* at = transform().parent();
    for (int up = 0; up < 2 && at; ++up) at = at->parent();
    ClocksRiddleController* owner = at ? at->gameObject().GetComponent<ClocksRiddleController>() : nullptr;
    if (!owner) RiddleChecks::WarnOnce(*this, "no clocks riddle three levels up");
    return owner;
}

void ClockHandRotation::OnFrame() {
    if (!controller || !controller->canContinue) return;
    // Dragging comes before the release test, so the movement of the release frame still counts.
    if (clicked) Drag();
    if (engine::Input::ButtonReleased(0)) clicked = false;
}

void ClockHandRotation::Drag() {
    const engine::Transform* face = transform().parent();
    const engine::Vector3 origin = face ? face->position() : engine::Vector3::zero();
    const engine::Vector3 pointer = engine::Input::PointerPosition();
    accumulated += RiddleMath::TurnStep(previous - origin, pointer - origin);
    // Sweeps of 12, 14 and 9 degrees add up to 35: one 30-degree step, and the sum restarts at 0.
    // Sweeping back lowers the sum, and at -30 the hand turns the other way.
    if (std::abs(accumulated) >= kMinuteStep) {
        // One step per frame; what the drag went past it is dropped.
        const float sign = accumulated >= 0 ? 1.0f : -1.0f;
        Turn(&transform(), sign * kMinuteStep);
        Turn(sceneHand.get(), sign * kMinuteStep);
        if (hour) {
            Turn(hour.get(), sign * kHourStep);
            Turn(sceneHandHour.get(), sign * kHourStep);
        }
        accumulated = 0;
    }
    previous = pointer;
    if (ClocksRiddleController* clocks = OwningClocks()) clocks->OnValueChangedClock(clockId);
}

void ClockHandRotation::Describe(engine::TypeBuilder<ClockHandRotation>& t) {
    t.Base<engine::Component>();
    t.Field("clockId", &ClockHandRotation::clockId);
    t.Field("hour", &ClockHandRotation::hour);
    t.Field("sceneHand", &ClockHandRotation::sceneHand);
    t.Field("sceneHandHour", &ClockHandRotation::sceneHandHour);
    t.Field("previous", &ClockHandRotation::previous);
    t.Field("clicked", &ClockHandRotation::clicked);
    t.Field("accumulated", &ClockHandRotation::accumulated);
    t.Field("controller", &ClockHandRotation::controller);
    t.Method("Clicked", &ClockHandRotation::Clicked);
}

}  // namespace game
