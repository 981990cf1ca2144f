/*
 * Plays a scripted camera shake as one coroutine, started by the hero's collider entering the zone
 * or directly through play. The routine takes control away first (follow camera, hero's pose,
 * HUD), then waits, shakes, and hands things back in stages before it calls Done. The follow
 * camera is looked up on the object that carries the CameraShake, so both must sit together for it
 * to be held. shaking_ spans the whole routine and keeps a second entry from overlapping it.
 */
#include "game/player/CameraShakeEvent.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameEventManager.h"
#include "game/player/CameraController.h"
#include "game/player/PlayerController.h"
#include "game/services/CameraShake.h"

namespace game {

void CameraShakeEvent::OnCreated() {
    cameraShake = engine::FindFirst<CameraShake>();
    CheckCondition();
}

void CameraShakeEvent::OnFrame() { CheckCondition(); }

void CameraShakeEvent::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag("Player")) return;
    auto* hero = other.gameObject().GetComponent<PlayerController>();
    if (!hero || isDone || !canBeTriggered) return;
    // The hero held in the zone cannot enter it again, but a re-entry
    // during the shake must not start a second one.
    if (shaking_) return;
    // Stored before the routine starts, because ShakeRoutine reads it to settle the hero's pose. A
    // start through play leaves it as it was, and with no hero the pose step is skipped.
    player = hero;
    StartRoutine(ShakeRoutine());
}

void CameraShakeEvent::play() { StartRoutine(ShakeRoutine()); }

engine::Routine CameraShakeEvent::ShakeRoutine() {
    // Cleared however the routine ends (also when the zone is switched off).
    struct Under {
        // A reference to the member itself, so the destructor clears shaking_ when the coroutine's
        // locals are destroyed, not just after the last line.
        bool& flag;
        explicit Under(bool& f) : flag(f) { flag = true; }
        ~Under() { flag = false; }
    } under(shaking_);
    // The camera adds its shake when it is created, which may come after this zone.
    if (!cameraShake) cameraShake = engine::FindFirst<CameraShake>();
    // Kept as a Ref across the waits and asked again with get() afterwards, so the camera is
    // checked for presence before it is switched back on.
    engine::Ref<CameraController> follow;
    if (CameraShake* shake = cameraShake.get()) follow = shake->gameObject().GetComponent<CameraController>();
    if (CameraController* camera = follow.get()) camera->SetEnabled(false);
    if (PlayerController* hero = player.get()) {
        if (!isInjured) hero->Idle();
        else if (engine::Animator* a = hero->anim.get(); a && a->GetBool("Injured_Walk")) a->SetBool("Injured_Walk", false);
    }
    GameEventManager::OnIsOnCanvas();
    GameEventManager::OnCommonCanvasDisable();
    GameEventManager::OnCinematicOn();

    co_await engine::WaitSeconds(1);
    if (auto* sound = gameObject().GetComponent<engine::AudioSource>()) sound->Play();
    if (CameraShake* shake = cameraShake.get()) shake->DoCameraShakeEffect(duration, intensity);

    // With the default duration of 1, the shake starts at 1 s, the letterbox goes at 2.5 s and the
    // HUD and camera return at 3 s.
    co_await engine::WaitSeconds(duration + 0.5f);
    GameEventManager::OnCinematicOff();

    co_await engine::WaitSeconds(0.5f);
    GameEventManager::OnIsOffCanvas();
    GameEventManager::OnCommonCanvasEnable();
    if (CameraController* camera = follow.get()) {
        camera->SetEnabled(true);
        // Enabling the component is not enough to follow again: Disable holds the camera too, so
        // it is cleared here whoever set it.
        camera->Disable = false;
    }
    Done();
}

void CameraShakeEvent::Describe(engine::TypeBuilder<CameraShakeEvent>& t) {
    t.Base<BaseEventTrigger>();
    using C = CameraShakeEvent;
    t.Field("duration", &C::duration);
    t.Field("intensity", &C::intensity);
    t.Field("isInjured", &C::isInjured);
    t.Field("cameraShake", &C::cameraShake);
    t.Field("player", &C::player);
    t.Method("play", &C::play);
}

}  // namespace game
