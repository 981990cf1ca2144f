/*
 * Beeps on a timer until the hero enters the trigger, then runs a death sequence that ends in the
 * game-over screen. playBeepSound gates the timer and fired_ lets the sequence start only once.
 * OnTriggerEnter silences the beep and stops the hero before Death takes over the timed part.
 */
#include "game/story/mansion/RovadRoomLaser.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameEventManager.h"
#include "game/core/PostInteractionEventBase.h"
#include "game/player/GameOverController.h"
#include "game/player/PlayerController.h"

namespace game {

void RovadRoomLaser::OnCreated() {
    if (PostInteractionEventBase::ReadStep(laserStepIndex)) gameObject().SetActive(false);
    else playBeepSound = true;
}

void RovadRoomLaser::OnFrame() {
    if (!playBeepSound) return;
    // The frame that beeps adds no time of its own: with an interval of 1 and frames of 0.25 s,
    // four frames bring the timer to 1 and the fifth beeps, so beeps come 1.25 s apart.
    if (timer < laserBeepInterval) {
        timer += engine::Time::deltaTime();
        return;
    }
    timer = 0;
    if (engine::AudioSource* beep = laserSound.get()) beep->Play();
}

void RovadRoomLaser::OnTriggerEnter(engine::Collider& other) {
    PlayerController* hero = other.gameObject().GetComponent<PlayerController>();
    if (!hero || fired_) return;
    fired_ = true;
    // Cleared along with the sound, or OnFrame would go on asking for beeps during the death.
    playBeepSound = false;
    if (engine::AudioSource* beep = laserSound.get()) {
        beep->Stop();
        beep->mute = true;
    }
    hero->PlayerStopFull();
    hero->FullStop();
    hero->SetEnabled(false);
    StartRoutine(Death());
}

engine::Routine RovadRoomLaser::Death() {
    GameEventManager::OnIsOnCanvas();
    GameEventManager::OnCommonCanvasDisable();
    if (engine::GameObject* blast = explosionEffect.get()) blast->SetActive(true);
    co_await engine::WaitSeconds(kSoundDelaySeconds);
    // This is the source on the laser's own object, fetched apart from laserSound, which was muted
    // on entry.
    if (auto* own = gameObject().GetComponent<engine::AudioSource>()) own->Play();
    co_await engine::WaitSeconds(kGameOverDelaySeconds);
    // Comes 7 seconds after the blast, the sum of both delays.
    if (GameOverController* screen = gameOver.get()) screen->GameOver();
}

void RovadRoomLaser::Describe(engine::TypeBuilder<RovadRoomLaser>& t) {
    using S = RovadRoomLaser;
    t.Base<engine::Component>();
    t.Field("gameOver", &S::gameOver);
    t.Field("explosionEffect", &S::explosionEffect);
    t.Field("laserStepIndex", &S::laserStepIndex);
    t.Field("laserSound", &S::laserSound);
    t.Field("laserBeepInterval", &S::laserBeepInterval);
}

}  // namespace game
