/*
 * Turns the game-wide cinematic on and off events into one boolean on an animator. The component
 * subscribes when created and unsubscribes when destroyed, and both handlers go through SetBars().
 */
#include "game/services/CinematicBoxController.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameEventManager.h"

namespace game {

void CinematicBoxController::OnCreated() {
    // An animator that is already assigned wins; the object's own is only the fallback.
    if (!anim) anim = gameObject().GetComponent<engine::Animator>();
    GameEventManager::OnCinematicOnEvent().Subscribe(this, &CinematicBoxController::OnCinematicOn);
    GameEventManager::OnCinematicOffEvent().Subscribe(this, &CinematicBoxController::OnCinematicOff);
}

// Each subscription from OnCreated() is matched here, so the events do not keep a handler of a
// destroyed component.
void CinematicBoxController::OnDestroy() {
    GameEventManager::OnCinematicOnEvent().Unsubscribe(this, &CinematicBoxController::OnCinematicOn);
    GameEventManager::OnCinematicOffEvent().Unsubscribe(this, &CinematicBoxController::OnCinematicOff);
}

void CinematicBoxController::OnCinematicOn() { SetBars(true); }

void CinematicBoxController::OnCinematicOff() { SetBars(false); }

void CinematicBoxController::SetBars(bool on) {
    // The name must match a bool parameter of the animator's controller exactly. The animator is
    // looked up at each event, so one that has gone leads to a warning.
    if (engine::Animator* a = anim.get()) a->SetBool("Cinematic_On", on);
    else engine::Log::Warning("CinematicBoxController on ", gameObject().name, ": no animator");
}

void CinematicBoxController::Describe(engine::TypeBuilder<CinematicBoxController>& t) {
    t.Base<engine::Component>();
    t.Field("anim", &CinematicBoxController::anim);
    // Registered by name as well, so the handlers can be reached without raising the events.
    t.Method("OnCinematicOn", &CinematicBoxController::OnCinematicOn);
    t.Method("OnCinematicOff", &CinematicBoxController::OnCinematicOff);
}

}  // namespace game
