/*
 * Runs a timed hazard whose on state is the enabled flag of its polygon collider; CheckForDeath,
 * CountDown and the spotlight all read that flag. Trigger events record whether the hero is in the
 * zone. Each frame tests for a catch first, then advances the cycle, then matches the light to the
 * result.
 */
#include "game/world/PoisonShowerController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Light2D.h"
#include "game/core/PostInteractionEventBase.h"
#include "game/riddles/frame/RiddleChecks.h"
#include "game/world/PropZone.h"

namespace game {

engine::PolygonCollider* PoisonShowerController::Shower() const {
    return gameObject().GetComponent<engine::PolygonCollider>();
}

void PoisonShowerController::OnCreated() {
    isActivated = RiddleChecks::Step(stepIndex);
    // Off from the start, because the cycle opens with the delay. It comes before the component is
    // disabled, so a shower switched off by its flag is left with its collider off.
    if (engine::PolygonCollider* shower = Shower()) shower->SetEnabled(false);
    if (isActivated) SetEnabled(false);
}

bool PoisonShowerController::CheckForDeath() {
    const engine::PolygonCollider* shower = Shower();
    return inTrigger && shower && shower->enabled();
}

void PoisonShowerController::OnFrame() {
    // The test sees the collider as the previous frame's CountDown left it. A catch ends the frame
    // here, with the whole object inactive.
    if (CheckForDeath()) {
        if (PostInteractionEventBase* script = postAction.get()) script->DoAction();
        gameObject().SetActive(false);
        return;
    }
    CountDown();
    if (engine::Light2D* light = spotlight.get()) {
        const engine::PolygonCollider* shower = Shower();
        light->SetEnabled(shower && shower->enabled());
    }
}

// With delay and duration 1 and dt 0.25, four calls fill timer, the fifth enables the collider and
// starts timer2, and the eighth disables it and clears both counters.
void PoisonShowerController::CountDown() {
    const float dt = engine::Time::deltaTime();
    if (timer < delay) {
        timer += dt;
        return;
    }
    engine::PolygonCollider* shower = Shower();
    if (shower && !shower->enabled()) shower->SetEnabled(true);
    if (timer2 < duration) timer2 += dt;
    // Tested after the addition, so the frame that fills timer2 also ends the shower. Time beyond
    // duration is dropped, not carried into the next cycle.
    if (timer2 >= duration) {
        timer = timer2 = 0;
        if (shower) shower->SetEnabled(false);
    }
}

void PoisonShowerController::OnTriggerEnter(engine::Collider& other) {
    if (PropZone::IsPlayerTagged(other)) inTrigger = true;
}

void PoisonShowerController::OnTriggerExit(engine::Collider& other) {
    if (PropZone::IsPlayerTagged(other)) inTrigger = false;
}

void PoisonShowerController::Describe(engine::TypeBuilder<PoisonShowerController>& t) {
    using C = PoisonShowerController;
    t.Base<engine::Component>();
    t.Field("stepIndex", &C::stepIndex);
    t.Field("isActivated", &C::isActivated);
    t.Field("delay", &C::delay);
    t.Field("duration", &C::duration);
    t.Field("spotlight", &C::spotlight);
    t.Field("postAction", &C::postAction);
    t.Field("inTrigger", &C::inTrigger);
    t.Field("timer", &C::timer);
    t.Field("timer2", &C::timer2);
    t.Method("CountDown", &C::CountDown);
}

}  // namespace game
