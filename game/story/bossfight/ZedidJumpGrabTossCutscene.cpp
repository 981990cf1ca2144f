/*
 * Stages the jump that leads into the grab and toss, in timed steps: the hero is locked and
 * crouches, a fade starts, everyone is moved into place, then Rovad appears and the next cutscene
 * takes over. The modal state is raised here and not lowered, so it is still up when that cutscene
 * starts. OnCreated instead applies the finished state when the flag is already set.
 */
#include "game/story/bossfight/ZedidJumpGrabTossCutscene.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameEventManager.h"
#include "game/player/CameraController.h"
#include "game/player/InteractionController.h"
#include "game/player/PlayerController.h"
#include "game/services/FadingSystemSimple.h"
#include "game/story/bossfight/GrabAndTossCutsceneController.h"
#include "game/story/common/StoryFlags.h"

namespace game {

void ZedidJumpGrabTossCutscene::OnCreated() {
    if (!CopyFlag(*this)) return;
    if (engine::GameObject* jump = _3rdJump.get()) jump->SetActive(true);
    if (InteractionController* jump = _3rdJump2.get()) jump->gameObject().SetActive(false);
    gameObject().SetActive(false);
}

void ZedidJumpGrabTossCutscene::DoAction() {
    if (started_) return;
    // Set before the routine starts, because MarkDone comes only at its end and could not stop a
    // second call in between.
    started_ = true;
    StartRoutine(PreCutscene());
}

engine::Routine ZedidJumpGrabTossCutscene::PreCutscene() {
    GameEventManager::OnIsOnCanvas();
    GameEventManager::OnCommonCanvasDisable();
    PlayerController* hero = playerController.get();
    if (hero) {
        hero->PlayerStopFull();
        hero->FullStop();
        hero->StartQTE();
        if (!hero->IsRightFace) hero->FlipPlayerFace();
        if (engine::Animator* a = hero->anim.get()) a->SetBool("PreJump", true);
    }
    // Kept as a Ref because it is used again after two waits, by which time the camera may be
    // gone.
    engine::Ref<CameraController> follow = engine::FindFirst<CameraController>();
    if (CameraController* c = follow.get())
        c->Disable = true;
    else
        engine::Log::Warning(gameObject().name, ": no follow camera to hold for the jump");
    co_await engine::WaitSeconds(0.5);

    if (FadingSystemSimple* fader = engine::FindFirst<FadingSystemSimple>()) fader->FadeOutFadeIn(1.5f);
    co_await engine::WaitSeconds(1);

    // The hero is fetched again after the waits, then used as a raw pointer only until the next
    // one.
    hero = playerController.get();
    if (hero) {
        if (engine::Animator* a = hero->anim.get()) a->SetBool("PreJump", false);
        hero->transform().SetPositionX(kHeroX);
    }
    if (engine::GameObject* him = rovad.get()) him->transform().SetPositionX(kRovadX);
    // The camera's own following is switched off above, so it has to be moved to the hero by hand;
    // only x changes.
    if (CameraController* c = follow.get(); c && hero) c->transform().SetPositionX(hero->transform().position().x);
    if (hero) {
        // Rovad stands at -39.03, to the right of the hero at -40, so facing left turns the hero's
        // back to him.
        if (hero->IsRightFace) hero->FlipPlayerFace();
        hero->SetEnabled(false);
    }
    co_await engine::WaitSeconds(0.75);

    // Shown 2.25 seconds after the start (0.5 + 1 + 0.75), when his position has long been set.
    if (engine::GameObject* him = rovad.get()) him->SetActive(true);
    if (GrabAndTossCutsceneController* grab = cutscene.get())
        grab->StartCutscene(false);
    else
        engine::Log::Warning(gameObject().name, ": no grab-and-toss cutscene to start");
    MarkDone(*this);
}

void ZedidJumpGrabTossCutscene::Describe(engine::TypeBuilder<ZedidJumpGrabTossCutscene>& t) {
    using S = ZedidJumpGrabTossCutscene;
    t.Base<PostInteractionEventBase>();
    t.Field("_3rdJump", &S::_3rdJump);
    t.Field("_3rdJump2", &S::_3rdJump2);
    t.Field("cutscene", &S::cutscene);
    t.Field("playerController", &S::playerController);
    t.Field("rovad", &S::rovad);
}

}  // namespace game
