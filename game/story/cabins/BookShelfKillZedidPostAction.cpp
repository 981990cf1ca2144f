/*
 * Plays the hero's death by shotgun as a timed routine and leaves a game-over panel on screen.
 * DoAction fills in references that were left unset, then starts KillZedid, which takes the
 * canvas, disables the hero's script and sets off gun, hit and sound in turn. Retry is registered
 * by name so that the panel can call it, and it reloads the active scene through a second routine.
 */
#include "game/story/cabins/BookShelfKillZedidPostAction.h"

#include "engine/anim/Animator.h"
#include "engine/assets/SceneSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameEventManager.h"
#include "game/player/PlayerController.h"
#include "game/story/cabins/ShowHide.h"

namespace game {

namespace {

constexpr float kRetrySeconds = 1.5f;

}  // namespace

void BookShelfKillZedidPostAction::DoAction() {
    if (!zedid) zedid = engine::FindFirst<PlayerController>();
    // The animator the hero already holds is preferred; the one on his own object is the fallback.
    if (PlayerController* hero = zedid.get(); hero && !zedidAnim)
        zedidAnim = hero->anim ? hero->anim
                               : engine::Ref<engine::Animator>(hero->gameObject().GetComponent<engine::Animator>());
    if (engine::GameObject* gun = shotgun.get(); gun && !shotgunAnim)
        shotgunAnim = gun->GetComponent<engine::Animator>();
    StartRoutine(KillZedid());
}

engine::Routine BookShelfKillZedidPostAction::KillZedid() {
    GameEventManager::OnIsOnCanvas();
    GameEventManager::OnCommonCanvasDisable();
    co_await engine::WaitSeconds(1);
    if (PlayerController* hero = zedid.get()) hero->SetEnabled(false);
    if (engine::Animator* anim = zedidAnim.get()) anim->SetBool("Idle", false);
    if (engine::Animator* gun = shotgunAnim.get()) gun->SetBool("Fire", true);
    // The shot leads the hit by 0.3 s: counted from DoAction, the gun fires at 1 s, the hit lands
    // at 1.3 s and the panel shows at 7.3 s.
    co_await engine::WaitSeconds(0.3);
    if (engine::Animator* anim = zedidAnim.get()) anim->SetTrigger("HeadShot");
    if (engine::AudioSource* blast = headBlowUp.get()) blast->Play();
    co_await engine::WaitSeconds(6);
    Show(gameOverPanel, true);
}

void BookShelfKillZedidPostAction::Retry() {
    if (retrying_) return;
    // Not cleared afterwards, because the load replaces this scene.
    retrying_ = true;
    StartRoutine(LoadScene());
}

engine::Routine BookShelfKillZedidPostAction::LoadScene() {
    co_await engine::WaitSeconds(kRetrySeconds);
    // Reloading by the active scene's own index keeps the script free of any particular scene's
    // name.
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().buildIndex);
}

void BookShelfKillZedidPostAction::Describe(engine::TypeBuilder<BookShelfKillZedidPostAction>& t) {
    t.Base<PostInteractionEventBase>();
    t.Field("zedid", &BookShelfKillZedidPostAction::zedid);
    t.Field("zedidAnim", &BookShelfKillZedidPostAction::zedidAnim);
    t.Field("shotgunAnim", &BookShelfKillZedidPostAction::shotgunAnim);
    t.Field("headBlowUp", &BookShelfKillZedidPostAction::headBlowUp);
    t.Field("shotgun", &BookShelfKillZedidPostAction::shotgun);
    t.Field("gameOverPanel", &BookShelfKillZedidPostAction::gameOverPanel);
    t.Method("Retry", &BookShelfKillZedidPostAction::Retry);
}

}  // namespace game
