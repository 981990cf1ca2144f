/*
 * Turns a clock hand with the pointer. A press records the pointer offset and the hand's angle,
 * each later frame sets the hand to that angle plus the angle dragged since, and the release snaps
 * it to a 30-degree mark. Trigger entries feed a two-entry zone history, which decides which way a
 * minute hand nudges its hour hand.
 */
#include "game/riddles/dials/ClockHandController.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/riddles/frame/RiddleMath.h"

namespace game {

namespace {
constexpr float kHourNudge = 0.0833f;
}

void ClockHandController::Clicked() {
    const engine::Transform* parent = transform().parent();
    startingPos = engine::Input::PointerPosition() - (parent ? parent->position() : engine::Vector3::zero());
    currentAngle = transform().localEulerZ();
    if (!ok) clicked = true;
}

void ClockHandController::OnFrame() {
    if (!clicked || ok) return;
    Drag();
    if (engine::Input::ButtonReleased(0)) {
        clicked = false;
        Snap();
    }
}

void ClockHandController::Drag() {
    const engine::Vector3 origin = center ? center->position() : engine::Vector3::zero();
    fromVector = startingPos;
    toVector = engine::Input::PointerPosition() - origin;
    angle = RiddleMath::SignedDragAngle(fromVector, toVector, engine::Vector3::forward());
    if (angle < 0) angle += 360;
    const float before = transform().localEulerZ();
    // The drag is measured from the press, not from the last frame, so cutting to whole degrees
    // does not add up: 20.6 at the press plus 15.7 dragged gives 36.
    transform().SetLocalEulerZ(std::trunc(angle + currentAngle));
    // One fixed nudge for each frame in which the angle changed, however far it moved.
    if (isMinuteHand && hourHand && transform().localEulerZ() != before)
        hourHand->Rotate(MovesClockwise() ? -kHourNudge : kHourNudge);
}

// Rounds up, not to the nearest mark: 47 is one full step plus a rest, so it becomes 60. Less than
// a whole degree past a mark counts as on it: 30.4 goes back to 30.
void ClockHandController::Snap() {
    const float g = transform().localEulerZ();
    const float r = std::fmod(g, 30.0f);
    transform().SetLocalEulerZ((std::trunc(g / 30.0f) + (std::trunc(r) > 0 ? 1.0f : 0.0f)) * 30.0f);
}

// Clockwise the zones run 1, 4, 3, 2, 1. The history starts with zeros, which match no pair, so
// the answer is false until two zones have been entered.
bool ClockHandController::MovesClockwise() const {
    const int from = quarter[0];
    const int to = quarter[1];
    return (from == 1 && to == 4) || (from == 2 && to == 1) || (from == 3 && to == 2) || (from == 4 && to == 3);
}

void ClockHandController::OnTriggerEnter(engine::Collider& other) {
    // Other colliders may touch the hand; only the quarter zones count.
    const std::string& name = other.gameObject().name;
    if (name.size() != 1 || name[0] < '1' || name[0] > '4') return;
    quarter.resize(2);
    quarter[0] = quarter[1];
    quarter[1] = name[0] - '0';
}

void ClockHandController::Describe(engine::TypeBuilder<ClockHandController>& t) {
    t.Base<engine::Component>();
    t.Field("ok", &ClockHandController::ok);
    t.Field("isMinuteHand", &ClockHandController::isMinuteHand);
    t.Field("hourHand", &ClockHandController::hourHand);
    t.Field("startingPos", &ClockHandController::startingPos);
    t.Field("fromVector", &ClockHandController::fromVector);
    t.Field("toVector", &ClockHandController::toVector);
    t.Field("center", &ClockHandController::center);
    t.Field("currentAngle", &ClockHandController::currentAngle);
    t.Field("angle", &ClockHandController::angle);
    t.Field("clicked", &ClockHandController::clicked);
    t.Field("quarter", &ClockHandController::quarter);
    t.Method("Clicked", &ClockHandController::Clicked);
}

}  // namespace game
