/*
 * Walks PatrolUnit along x through Patterns, a step per frame from OnFrame. On arrival NextPoint
 * takes over: Wait holds OnFrame back until the pause is over and the index has advanced. A turn
 * runs as a second routine beside that pause. PatrolTrigger reads FacingRight to tell which side
 * is in front.
 */
#include "game/riddles/prototypes/PatrolController.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/task/Routine.h"
#include "game/riddles/frame/RiddleChecks.h"

namespace game {

void PatrolController::Pattern::Describe(engine::TypeBuilder<Pattern>& t) {
    t.Field("transform", &Pattern::transform);
    t.Field("delay", &Pattern::delay);
    t.Field("speed", &Pattern::speed);
    t.Field("canTurn", &Pattern::canTurn);
    t.Field("turnDelay", &Pattern::turnDelay);
    t.Field("turnDuration", &Pattern::turnDuration);
}

void PatrolController::Face(bool right) {
    FacingRight = right;
    if (!PatrolUnit) return;
    engine::Vector3 scale = PatrolUnit->localScale();
    // Mirrors by the sign of x and sets its size to 1; y and z keep their scale.
    scale.x = right ? 1.0f : -1.0f;
    PatrolUnit->SetLocalScale(scale);
}

void PatrolController::OnFrame() {
    if (IsZedid || Wait || Patterns.empty()) return;
    if (!RiddleChecks::Linked(PatrolUnit, *this, "PatrolUnit")) return;
    if (!RiddleChecks::InRange(PatternIndex, Patterns.size(), *this, "Patterns")) return;
    const Pattern& point = Patterns[PatternIndex];
    if (!RiddleChecks::Linked(point.transform, *this, "a pattern's transform")) return;
    engine::Vector3 at = PatrolUnit->position();
    const float targetX = point.transform->position().x;
    // At equal x the unit keeps the way it faces.
    if (targetX != at.x) Face(targetX > at.x);
    // Never passes the target: speed 2 over a 0.02 s frame moves at most 0.04 units.
    at.x = engine::Mathf::MoveTowards(at.x, targetX, point.speed * engine::Time::deltaTime());
    PatrolUnit->SetPosition(at);
    if (std::fabs(targetX - at.x) < kReached) StartRoutine(NextPoint(point));
}

// Takes the point by value, because the routine lives on after OnFrame's reference is gone.
engine::Routine PatrolController::NextPoint(Pattern point) {
    // Without this, OnFrame would start another routine on each frame spent at the point.
    Wait = true;
    // Not awaited, so both clocks run together: with delay 2, turnDelay 0.5 and turnDuration 1,
    // the unit turns at 0.5 s, turns back at 1.5 s and leaves at 2 s.
    if (point.canTurn) StartRoutine(TurnRoundAndBack(point));
    co_await engine::WaitSeconds(point.delay);
    // Wraps to the start: with 3 points, index 2 goes to 0.
    PatternIndex = static_cast<std::int32_t>((PatternIndex + 1) % static_cast<std::int32_t>(Patterns.size()));
    Wait = false;
}

engine::Routine PatrolController::TurnRoundAndBack(Pattern point) {
    co_await engine::WaitSeconds(point.turnDelay);
    Face(!FacingRight);
    co_await engine::WaitSeconds(point.turnDuration);
    Face(!FacingRight);
}

void PatrolController::Describe(engine::TypeBuilder<PatrolController>& t) {
    t.Base<engine::Component>();
    t.Field("Patterns", &PatrolController::Patterns);
    t.Field("PatternIndex", &PatrolController::PatternIndex);
    t.Field("FacingRight", &PatrolController::FacingRight);
    t.Field("PatrolUnit", &PatrolController::PatrolUnit);
    t.Field("Wait", &PatrolController::Wait);
    t.Field("IsZedid", &PatrolController::IsZedid);
}

}  // namespace game
