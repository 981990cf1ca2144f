/*
 * Lets the hero climb from a trigger zone by a tap. The trigger callbacks keep isInTrigger and
 * player up to date and switch the indicator, and LiftPlayer reads both when the tap comes. An
 * accepted tap clears canClick, and the AllowClickAfter routine sets it again.
 */
#include "game/world/LifterMechanicController.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerSoundsController.h"
#include "game/world/PropZone.h"

namespace game {

bool LifterMechanicController::HeroStandsIdle() const {
    const PlayerController* hero = player.get();
    engine::Animator* a = hero ? hero->anim.get() : nullptr;
    // Run and Walk must be off as well as Idle on. A missing hero or animator counts as not idle,
    // so the indicator is then left as it is.
    return a && !a->GetBool("Run") && !a->GetBool("Walk") && a->GetBool("Idle");
}

void LifterMechanicController::OnTriggerEnter(engine::Collider& other) {
    if (!PropZone::IsPlayerTagged(other)) return;
    isInTrigger = true;
    player = other.gameObject().GetComponent<PlayerController>();
    if (engine::GameObject* mark = indicator.get(); mark && HeroStandsIdle()) mark->SetActive(true);
}

// A hero who walks in fails the idle test in OnTriggerEnter, so the test is repeated here until he
// stops.
void LifterMechanicController::OnTriggerStay(engine::Collider& other) {
    if (!PropZone::IsPlayerTagged(other)) return;
    engine::GameObject* mark = indicator.get();
    if (mark && !mark->activeSelf() && HeroStandsIdle()) mark->SetActive(true);
}

void LifterMechanicController::OnTriggerExit(engine::Collider& other) {
    if (!PropZone::IsPlayerTagged(other)) return;
    // player is kept on exit, so isInTrigger is what tells LiftPlayer that he has left.
    isInTrigger = false;
    if (engine::GameObject* mark = indicator.get()) mark->SetActive(false);
}

void LifterMechanicController::LiftPlayer() {
    if (!canClick || !isInTrigger) return;
    PlayerController* hero = player.get();
    if (!hero) return;
    // Cleared only after the hero check, so a tap without a hero starts no cool-down. After a
    // climb at 10 s, a tap at 11 s is dropped and one after 12 s counts.
    canClick = false;
    hero->PlayerStopFull();
    if (engine::Animator* a = hero->anim.get()) a->SetTrigger(liftDown ? "Lifter Down" : "Lifter");
    if (auto* sounds = hero->gameObject().GetComponentInChildren<PlayerSoundsController>()) sounds->PlayClimb();
    hero->SetPlayerBoundaries(leftBoundary.get(), rightBoundary.get());
    StartRoutine(AllowClickAfter(kCoolDownSeconds));
}

engine::Routine LifterMechanicController::AllowClickAfter(float seconds) {
    co_await engine::WaitSeconds(seconds);
    canClick = true;
}

void LifterMechanicController::Describe(engine::TypeBuilder<LifterMechanicController>& t) {
    using C = LifterMechanicController;
    t.Base<engine::Component>();
    t.Field("indicator", &C::indicator);
    t.Field("leftBoundary", &C::leftBoundary);
    t.Field("rightBoundary", &C::rightBoundary);
    t.Field("isInTrigger", &C::isInTrigger);
    t.Field("canClick", &C::canClick);
    t.Field("liftDown", &C::liftDown);
    t.Field("player", &C::player);
    t.Method("LiftPlayer", &C::LiftPlayer);
}

}  // namespace game
