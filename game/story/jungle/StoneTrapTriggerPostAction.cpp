/*
 * Plays the trap once and restores its result on later loads. The action stores the respawn point,
 * marks the flag, hides the trigger and starts two routines that share no locals: one dissolves
 * the chaser, the other holds the hero, drops the stones and hands control back. The game is saved
 * only at the end of the second routine. On load the flag alone decides between showing the fallen
 * stones and looking up the hero for a trap still to come.
 */
#include "game/story/jungle/StoneTrapTriggerPostAction.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "game/combat/RovadController.h"
#include "game/core/GameData.h"
#include "game/core/GameEventManager.h"
#include "game/player/BlockMovementController.h"
#include "game/player/InteractionController.h"
#include "game/player/PlayerController.h"
#include "game/story/common/StoryFlags.h"

namespace game {

void StoneTrapTriggerPostAction::OnCreated() {
    if (CopyFlag(*this)) {
        if (BlockMovementController* block = blockMovement.get()) block->gameObject().SetActive(true);
        if (engine::Animator* stones = trapAnimation.get()) stones->SetBool("Fell", true);
        return;
    }
    if (!player) player = engine::FindFirst<PlayerController>();
}

void StoneTrapTriggerPostAction::DoAction() {
    // Keeps a second trigger from starting both routines again.
    if (isActivated) return;
    // Set before the routines start, so the new respawn point is in place when StonesFall saves.
    GameData::GetInstance()->RespawnPoint = respawnPointIndex;
    MarkDone(*this);
    if (InteractionController* zone = trapTrigger.get()) zone->gameObject().SetActive(false);
    StartRoutine(RovadDissolves());
    StartRoutine(StonesFall());
}

engine::Routine StoneTrapTriggerPostAction::RovadDissolves() {
    RovadController* chaser = rovad.get();
    if (!chaser) {
        // Loaded after the chase, or wired without one: the stones still fall.
        engine::Log::Warning("StoneTrapTriggerPostAction on ", gameObject().name,
                             ": no Rovad to dissolve; the dissolve is skipped");
        co_return;
    }
    chaser->SetEnabled(false);
    if (engine::Animator* graph = chaser->Graph()) graph->Play("Dissolve");
    co_await engine::WaitSeconds(kDissolveSeconds);
    // Read again from the Ref, since Rovad may have been destroyed during the wait; the pointer
    // taken before it is not reused.
    if (RovadController* still = rovad.get()) still->gameObject().SetActive(false);
}

engine::Routine StoneTrapTriggerPostAction::StonesFall() {
    GameEventManager::OnIsOnCanvas();
    GameEventManager::OnCommonCanvasDisable();
    if (!player) player = engine::FindFirst<PlayerController>();
    if (PlayerController* hero = player.get()) {
        hero->PlayerStopFull();
        hero->SetEnabled(false);
    }
    // kFallSeconds is waited twice, 1 s of hold and 1 s of fall, so the hero is disabled for about
    // 2 s. Rovad's 1 s dissolve therefore ends at about the time the stones start to fall.
    co_await engine::WaitSeconds(kFallSeconds);
    engine::Ref<engine::Camera> camera = engine::Camera::Main();
    // Kept for the restore after the fall. The 0 used without a main camera is never written back,
    // because the restore tests the same Ref.
    const float size = camera ? camera->orthographicSize : 0;
    if (engine::Camera* c = camera.get()) c->orthographicSize = kFallCameraSize;
    if (engine::Animator* stones = trapAnimation.get()) stones->SetBool("Fall", true);
    if (PlayerController* hero = player.get())
        if (engine::Animator* a = hero->anim.get()) a->SetTrigger("Dodge");
    co_await engine::WaitSeconds(kFallSeconds);
    // The block goes up before the hero is enabled again, so the way is shut by the time he can
    // move.
    if (BlockMovementController* block = blockMovement.get()) block->gameObject().SetActive(true);
    if (engine::Camera* c = camera.get()) c->orthographicSize = size;
    if (PlayerController* hero = player.get()) hero->SetEnabled(true);
    GameEventManager::OnIsOffCanvas();
    GameEventManager::OnCommonCanvasEnable();
    GameData::SaveGame();
}

void StoneTrapTriggerPostAction::Describe(engine::TypeBuilder<StoneTrapTriggerPostAction>& t) {
    using S = StoneTrapTriggerPostAction;
    t.Base<PostInteractionEventBase>();
    t.Field("trapTrigger", &S::trapTrigger);
    t.Field("trapAnimation", &S::trapAnimation);
    t.Field("rovad", &S::rovad);
    t.Field("respawnPointIndex", &S::respawnPointIndex);
    t.Field("blockMovement", &S::blockMovement);
    t.Field("player", &S::player);
}

}  // namespace game
