/*
 * Times the grab-and-toss cutscene and then turns the scene into the boss fight. StartCutscene
 * lets GrabAndToss run once; that routine fires the authored stages, shakes the cinematic camera,
 * and calls TossToPlanks and StartBossFight at fixed moments. StartBossFight relies on nothing the
 * routine keeps, so it can also be called by itself to set up the fight. Missing references are
 * mostly skipped, and the waits run on regardless.
 */
#include "game/story/bossfight/GrabAndTossCutsceneController.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "game/combat/RovadControllerBossFight.h"
#include "game/core/GameData.h"
#include "game/core/GameEventManager.h"
#include "game/core/PostActionStart.h"
#include "game/player/CameraController.h"
#include "game/player/PlayerController.h"
#include "game/player/ZedidRandomAnimationController.h"
#include "game/services/CameraShake.h"
#include "game/services/FadingSystemSimple.h"
#include "game/story/common/StoryFlags.h"

namespace game {

namespace {

// A missing mark leaves the object where it is.
void PutAt(engine::Transform& who, const engine::Ref<engine::Transform>& where) {
    if (engine::Transform* at = where.get()) who.SetPosition(at->position());
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->SetActive(shown);
}

// A stage of the cutscene; a missing one is skipped and the timing kept.
void Run(const engine::Ref<PostActionStart>& stage, const engine::GameObject& owner, const char* what) {
    if (PostActionStart* s = stage.get())
        s->DoAction();
    else
        engine::Log::Warning(owner.name, ": no ", what, " stage; skipped");
}

}  // namespace

// started_ is not lowered again, so a repeated call cannot start a second routine. A caller
// passing false must have raised the modal state itself, because GrabAndToss lowers it at the end
// in either case.
void GrabAndTossCutsceneController::StartCutscene(bool hasUI) {
    if (started_) return;
    started_ = true;
    if (hasUI) {
        if (PlayerController* hero = playerController.get()) hero->SetEnabled(false);
        GameEventManager::OnIsOnCanvas();
        GameEventManager::OnCommonCanvasDisable();
    }
    StartRoutine(GrabAndToss());
}

void GrabAndTossCutsceneController::Shake(float duration, float intensity) {
    // The shake component is looked up on the cinematic camera's object, so either one missing
    // ends in the same warning.
    engine::Camera* camera = cinematicCamera.get();
    auto* shake = camera ? camera->gameObject().GetComponent<CameraShake>() : nullptr;
    if (shake)
        shake->DoCameraShakeEffect(duration, intensity);
    else
        engine::Log::Warning(gameObject().name, ": no cinematic camera with a shake; the shake is skipped");
}

// The waits add up to 16.25 s: 4.5 + 0.25 + 4.5 + 5 + 1 + 1. The fight is set up 15.25 s in, one
// second after the fade starts.
engine::Routine GrabAndTossCutsceneController::GrabAndToss() {
    co_await engine::NextFrame();
    // Repeats what StartCutscene does with hasUI, so that the controller is also off when the
    // caller passed false.
    if (PlayerController* hero = playerController.get()) hero->SetEnabled(false);
    Run(jumpAndGrabMidAir, gameObject(), "jump-and-grab");
    co_await engine::WaitSeconds(4.5);

    TossToPlanks();
    co_await engine::WaitSeconds(0.25);

    if (PlayerController* hero = playerController.get()) {
        // This PostActionStart sits on the hero's object; the one marked done further down sits on
        // this object and carries the saved flag.
        engine::Ref<PostActionStart> reaction = hero->gameObject().GetComponent<PostActionStart>();
        Run(reaction, gameObject(), "hero's reaction");
    }
    Shake(1, 0.1f);
    co_await engine::WaitSeconds(4.5);

    if (auto* sound = gameObject().GetComponent<engine::AudioSource>()) sound->Play();
    Shake(5, 2);
    co_await engine::WaitSeconds(5);

    if (FadingSystemSimple* fader = engine::FindFirst<FadingSystemSimple>()) fader->FadeOutFadeIn(2);
    co_await engine::WaitSeconds(1);

    StartBossFight();
    // The flag has to be marked before SaveGame, or the save would lack it and a reload would not
    // go straight to the fight.
    if (auto* saved = gameObject().GetComponent<PostActionStart>()) MarkDone(*saved);
    GameData::SaveGame();
    co_await engine::WaitSeconds(1);

    // The fight's own screen stands in for the HUD.
    GameEventManager::OnIsOffCanvas();
}

void GrabAndTossCutsceneController::TossToPlanks() {
    PlayerController* hero = playerController.get();
    // Scale, camera and hero are set before the toss stage runs, so the stage starts with everyone
    // in place.
    if (hero) hero->transform().SetLocalScale(playerScale);
    if (engine::Camera* camera = cinematicCamera.get()) PutAt(camera->transform(), tossPositionCamera);
    if (hero) PutAt(hero->transform(), tossPositionPlayer);
    Run(tossToPlanks, gameObject(), "toss");
}

void GrabAndTossCutsceneController::StartBossFight() {
    // With the fight already won, hiding this object and returning early keeps the boss, the
    // boundaries and the music from being set up again.
    if (PostInteractionEventBase::ReadStep(bossFightDoneStepIndex)) {
        gameObject().SetActive(false);
        return;
    }
    // The fighting body is moved while it waits to be activated, so it first appears at its
    // starting place.
    if (engine::GameObject* body = rovad2.get()) PutAt(body->transform(), rovadStartingPos);
    PlayerController* hero = playerController.get();
    if (hero) {
        if (engine::Animator* a = hero->anim.get()) a->Play("Idle");
        PutAt(hero->transform(), zedidStartingPos);
        hero->SetEnabled(true);
        hero->StopQTE();
    }
    // The cutscene Rovad goes before the fighting body comes, so the two are not active together.
    Show(rovad, false);
    if (engine::GameObject* body = rovad2.get()) {
        // The target is set before the body is activated, so code that runs on activation already
        // finds it. Without a hero it is null.
        if (auto* fighter = body->GetComponent<RovadControllerBossFight>())
            fighter->target = hero ? &hero->transform() : nullptr;
        body->SetActive(true);
    }
    if (hero) {
        hero->SetPlayerBoundaries(bossFightStartBoundaryLeft.get(), bossFightStartBoundaryRight.get());
        if (auto* randomIdle = hero->gameObject().GetComponent<ZedidRandomAnimationController>())
            randomIdle->SetEnabled(false);
    }
    if (CameraController* follow = engine::FindFirst<CameraController>()) follow->offsetFromTarget.x = kFightCameraOffsetX;
    // The decision machine is switched on only after Rovad, his target and the hero's boundaries
    // are in place, since it acts on them.
    Show(bossfightFSM, true);
    if (engine::Camera* camera = cinematicCamera.get())
        if (auto* follow = camera->gameObject().GetComponent<CameraController>()) follow->Disable = false;
    Show(vfxAndMusic, true);
    GameData::GetInstance()->SetStepIndexToFalse(kAfterFightWalkFlag);
    Show(fallingItems, true);
    // Repeated here because a scene loaded with the flag set reaches this method without
    // StartCutscene having put the HUD away.
    GameEventManager::OnCommonCanvasDisable();
}

void GrabAndTossCutsceneController::Describe(engine::TypeBuilder<GrabAndTossCutsceneController>& t) {
    using S = GrabAndTossCutsceneController;
    t.Base<engine::Component>();
    t.Field("cinematicCamera", &S::cinematicCamera);
    t.Field("jumpAndGrabMidAir", &S::jumpAndGrabMidAir);
    t.Field("tossToPlanks", &S::tossToPlanks);
    t.Field("tossPositionPlayer", &S::tossPositionPlayer);
    t.Field("tossPositionCamera", &S::tossPositionCamera);
    t.Field("rovad", &S::rovad);
    t.Field("playerController", &S::playerController);
    t.Field("playerScale", &S::playerScale);
    t.Field("rovadStartingPos", &S::rovadStartingPos);
    t.Field("zedidStartingPos", &S::zedidStartingPos);
    t.Field("bossFightStartBoundaryLeft", &S::bossFightStartBoundaryLeft);
    t.Field("bossFightStartBoundaryRight", &S::bossFightStartBoundaryRight);
    t.Field("bossfightFSM", &S::bossfightFSM);
    t.Field("rovad2", &S::rovad2);
    t.Field("fallingItems", &S::fallingItems);
    t.Field("vfxAndMusic", &S::vfxAndMusic);
    t.Field("bossFightDoneStepIndex", &S::bossFightDoneStepIndex);
    // StartCutscene is registered with its bool parameter, so a call by name has to supply hasUI
    // as well.
    t.Method("StartCutscene", &S::StartCutscene);
    t.Method("StartBossFight", &S::StartBossFight);
    t.Method("TossToPlanks", &S::TossToPlanks);
}

}  // namespace game
