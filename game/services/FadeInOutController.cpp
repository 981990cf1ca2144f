/*
 * Turns the bus's fade events into animator triggers and raises further bus events for the modal
 * state and the HUD. The subscription follows the enabled state, with eventSubsCounter recording
 * whether it is in place. Creation starts a fade-in directly, without going through the bus. The
 * end of a fade-out comes back from the clip through FadeOutFinished.
 */
#include "game/services/FadeInOutController.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameData.h"
#include "game/core/GameEventManager.h"

namespace game {

void FadeInOutController::OnCreated() { FadeIn(); }

void FadeInOutController::OnEnable() {
    // The counter keeps a repeated enable from adding the two handlers twice, which would run each
    // fade twice per event.
    if (eventSubsCounter == 0) Subscribe();
}

void FadeInOutController::OnDisable() {
    if (eventSubsCounter == 1) Unsubscribe();
}

// Does not look at the counter, so the handlers are taken off the bus whichever state the
// component was in.
void FadeInOutController::OnDestroy() { Unsubscribe(); }

void FadeInOutController::Subscribe() {
    GameEventManager::OnFadeInEvent().Subscribe(this, &FadeInOutController::FadeIn);
    GameEventManager::OnFadeOutEvent().Subscribe(this, &FadeInOutController::FadeOut);
    eventSubsCounter = 1;
}

void FadeInOutController::Unsubscribe() {
    GameEventManager::OnFadeInEvent().Unsubscribe(this, &FadeInOutController::FadeIn);
    GameEventManager::OnFadeOutEvent().Unsubscribe(this, &FadeInOutController::FadeOut);
    eventSubsCounter = 0;
}

void FadeInOutController::ShowFader() {
    // Activated before the callers set their trigger, so the animator is on an active object by
    // then. A missing fader is only logged and the fade goes on.
    if (engine::GameObject* fader = FadeInOut.get()) fader->SetActive(true);
    else engine::Log::Warning("FadeInOutController on ", gameObject().name, ": no fader object");
}

void FadeInOutController::FadeIn() {
    ShowFader();
    // A missing animator costs only the picture: the events below still go out, so the HUD does
    // not stay hidden.
    if (engine::Animator* a = animator.get()) a->SetTrigger("FadeIn");
    else engine::Log::Warning("FadeInOutController on ", gameObject().name, ": no animator");
    if (!GameData::GetInstance()->elevator.hasElevatorLoadLevel) {
        GameEventManager::OnIsOffCanvas();
        GameEventManager::OnCommonCanvasEnable();
    }
}

void FadeInOutController::FadeOut() {
    ShowFader();
    if (engine::Animator* a = animator.get()) a->SetTrigger("FadeOut");
    else engine::Log::Warning("FadeInOutController on ", gameObject().name, ": no animator");
    // Raised as the fade-out starts, whereas OnFadeOutFinished waits for the clip's end.
    GameEventManager::OnIsOnCanvas();
}

void FadeInOutController::FadeOutFinished() { GameEventManager::OnFadeOutFinished(); }

void FadeInOutController::Describe(engine::TypeBuilder<FadeInOutController>& t) {
    t.Base<engine::Component>();
    t.Field("FadeInOut", &FadeInOutController::FadeInOut);
    t.Field("animator", &FadeInOutController::animator);
    t.Field("eventSubsCounter", &FadeInOutController::eventSubsCounter);
    t.Method("FadeIn", &FadeInOutController::FadeIn);
    t.Method("FadeOut", &FadeInOutController::FadeOut);
    t.Method("FadeOutFinished", &FadeInOutController::FadeOutFinished);
}

}  // namespace game
