/*
 * Turns each tap of the unlocking game into a kick at the door. DoAction locks the hero and puts
 * him in his kick stance; from then on the game's click event drives OnKick, which starts a short
 * routine for the kick, the shake and the sound. The subscription follows this component's enabled
 * state.
 */
#include "game/story/bossfight/ZedidKickMetalDoorPostAction.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameEventManager.h"
#include "game/player/PlayerController.h"
#include "game/world/UnlockingMechanicController.h"

namespace game {

void ZedidKickMetalDoorPostAction::OnCreated() { kickSound = gameObject().GetComponent<engine::AudioSource>(); }

void ZedidKickMetalDoorPostAction::OnEnable() {
    // Prevents a second subscription, which would make one tap count as two kicks.
    if (listeningTo_) return;
    if (UnlockingMechanicController* game = kickMetalDoor.get()) {
        game->OnClickHappened.Subscribe(this, &ZedidKickMetalDoorPostAction::OnKick);
        listeningTo_ = kickMetalDoor;
    }
}

void ZedidKickMetalDoorPostAction::OnDisable() {
    // Unsubscribes from the game recorded in OnEnable, not from kickMetalDoor, which may have been
    // pointed elsewhere since.
    if (UnlockingMechanicController* game = listeningTo_.get())
        game->OnClickHappened.Unsubscribe(this, &ZedidKickMetalDoorPostAction::OnKick);
    listeningTo_ = {};
}

engine::Animator* ZedidKickMetalDoorPostAction::HeroAnimator() {
    // Looked up on first need and then kept. Without a player the result is null, and callers skip
    // the animation.
    if (!anim)
        if (PlayerController* hero = player.get()) anim = hero->anim;
    return anim.get();
}

void ZedidKickMetalDoorPostAction::DoAction() {
    GameEventManager::OnIsOnCanvas();
    GameEventManager::OnCommonCanvasDisable();
    if (PlayerController* hero = player.get()) {
        hero->PlayerStopFull();
        hero->FullStop();
        hero->StartQTE();
    }
    if (engine::Animator* a = HeroAnimator()) a->Play(kickIdleAnimation);
}

void ZedidKickMetalDoorPostAction::OnKick() { StartRoutine(Kick()); }

engine::Routine ZedidKickMetalDoorPostAction::Kick() {
    if (engine::Animator* a = HeroAnimator()) a->Play(kickAnimation);
    co_await engine::WaitSeconds(kShakeDelaySeconds);
    // Fetched after the wait, so a door or sound destroyed meanwhile is simply skipped.
    if (engine::Animator* door = doorAnimator.get()) door->SetTrigger("Shake");
    if (engine::AudioSource* sound = kickSound.get()) sound->Play();
}

void ZedidKickMetalDoorPostAction::Describe(engine::TypeBuilder<ZedidKickMetalDoorPostAction>& t) {
    using S = ZedidKickMetalDoorPostAction;
    t.Base<PostInteractionEventBase>();
    t.Field("player", &S::player);
    t.Field("kickMetalDoor", &S::kickMetalDoor);
    t.Field("kickIdleAnimation", &S::kickIdleAnimation);
    t.Field("kickAnimation", &S::kickAnimation);
    t.Field("doorAnimator", &S::doorAnimator);
    t.Method("OnKick", &S::OnKick);
}

}  // namespace game
