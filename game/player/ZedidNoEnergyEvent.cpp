/*
 * Drains the hero's energy and holds him when he enters a trigger zone, then returns control to
 * him when Finish is called. The zone ties itself to the tap panel on entry and unties itself in
 * Finish, and the two canvas events are paired in the same way. Until it is triggered, each frame
 * checks whether the zone should switch itself off.
 */
#include "game/player/ZedidNoEnergyEvent.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameEventManager.h"
#include "game/player/NoEnergyPanel.h"
#include "game/player/PlayerController.h"
#include "game/player/PressMultipleController.h"

namespace game {

void ZedidNoEnergyEvent::OnCreated() {
    // Checked here as well as in OnFrame, so a zone that is no longer wanted goes without waiting
    // for its first frame.
    CheckAndHide();
    StartRoutine(FindPanelAfterThisFrame());
}

void ZedidNoEnergyEvent::OnFrame() { CheckAndHide(); }

void ZedidNoEnergyEvent::CheckAndHide() {
    CheckCondition();
    if (deactivate) gameObject().SetActive(false);
}

// The shared HUD may be made by the scene start after this zone.
engine::Routine ZedidNoEnergyEvent::FindPanelAfterThisFrame() {
    co_await engine::WaitEndOfFrame();
    FindPanels();
}

void ZedidNoEnergyEvent::FindPanels() {
    // Only empty references are filled, so repeated calls are harmless and authored ones are kept.
    // The trigger calls this again in case the panel was not there at the end of the first frame.
    if (!NoEnegryPanel) NoEnegryPanel = NoEnergyPanel::Find();
    engine::GameObject* panel = NoEnegryPanel.get();
    // The tap panel is found by its position among the children, so reordering them in the HUD
    // would break this lookup.
    engine::Transform* taps = panel ? panel->transform().GetChild(kTapPanelChild) : nullptr;
    if (taps && !tiredSystem) tiredSystem = taps->gameObject().GetComponent<PressMultipleController>();
}

void ZedidNoEnergyEvent::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag("Player")) return;
    auto* hero = other.gameObject().GetComponent<PlayerController>();
    if (!hero || isDone || !canBeTriggered) return;
    // Sent only after all the tests have passed, because Finish is what sends the matching
    // OnIsOffCanvas.
    GameEventManager::OnIsOnCanvas();
    player = hero;
    FindPanels();
    if (PressMultipleController* panel = tiredSystem.get()) {
        // Set before ExhaustInjured activates the panel, so the controller already knows its zone
        // and the hero's condition by then.
        panel->noEnergyEvent = this;
        panel->isInjured = hero->IsInjured;
    }
    if (hero->IsInjured) ExhaustInjured(*hero);
    else Exhaust(*hero);
}

void ZedidNoEnergyEvent::ExhaustInjured(PlayerController& hero) {
    hero.isOnEvent = true;
    hero.CurrentEnergyTime = 0;
    hero.StopWalk();
    hero._PlayerStatus = PlayerStatus::noEnergy;
    if (engine::Animator* anim = hero.anim.get()) {
        anim->SetBool("Injured_Walk", false);
        anim->SetBool("Injured_Tired", true);
    }
    hero.PlayNoEnergySFX();
    if (engine::GameObject* panel = NoEnegryPanel.get()) panel->SetActive(true);
}

void ZedidNoEnergyEvent::Exhaust(PlayerController& hero) {
    // Comes first so that the event flag and animator values set below have the last word over
    // whatever Idle() sets.
    hero.Idle();
    hero.isOnEvent = true;
    hero.CurrentEnergyTime = 0;
    if (engine::Animator* anim = hero.anim.get()) {
        anim->SetBool("Walk", false);
        anim->SetBool("Idle", true);
        anim->SetBool("NoEnergy", true);
    }
    hero.NoEnergyNow();
}

// Without a hero, the panel is still released and hidden, the canvas event is sent and the zone is
// marked done.
void ZedidNoEnergyEvent::Finish() {
    PlayerController* hero = player.get();
    if (hero) {
        if (engine::Animator* anim = hero->anim.get()) anim->SetBool("Injured_Tired", false);
        hero->isOnEvent = false;
        if (!hero->IsInjured) hero->Idle();
        hero->SetEnabled(true);
    }
    if (PressMultipleController* panel = tiredSystem.get()) {
        // Cleared so that the shared panel no longer points at this zone once it is finished.
        panel->noEnergyEvent = nullptr;
        panel->isInjured = false;
    }
    if (hero) hero->_PlayerStatus = PlayerStatus::idle;
    if (engine::GameObject* panel = NoEnegryPanel.get()) panel->SetActive(false);
    GameEventManager::OnIsOffCanvas();
    if (hero) hero->FinishPlayNoEnergySFX();
    Done();
}

void ZedidNoEnergyEvent::Describe(engine::TypeBuilder<ZedidNoEnergyEvent>& t) {
    t.Base<BaseEventTrigger>();
    using Z = ZedidNoEnergyEvent;
    t.Field("isInjured", &Z::isInjured);
    t.Field("tiredSystem", &Z::tiredSystem);
    t.Field("player", &Z::player);
    t.Field("NoEnegryPanel", &Z::NoEnegryPanel);
    t.Method("Finish", &Z::Finish);
}

}  // namespace game
