/*
 * Handles one button with two outcomes, picked by the bird's-eye step at the moment of the press.
 * HandLoss plays a timed injury and ends in game over; Bars records the step, runs the bars'
 * action under a fixed camera and then gives the camera back. Both share running_, which DoAction
 * sets and only Bars clears, so after a hand loss further presses are ignored.
 */
#include "game/story/mansion/SafeButtonPostAction.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameEventManager.h"
#include "game/core/PostActionStart.h"
#include "game/player/CameraController.h"
#include "game/player/GameOverController.h"
#include "game/player/PlayerController.h"
#include "game/services/FadingSystemSimple.h"
#include "game/story/cabins/ShowHide.h"
#include "game/story/common/StoryFlags.h"

namespace game {

void SafeButtonPostAction::DoAction() {
    if (running_) return;
    running_ = true;
    if (ReadStep(birdEyeStepIndex)) {
        StartRoutine(HandLoss());
        return;
    }
    // Recorded before the cutscene starts, so the step does not depend on Bars running to its end;
    // the hand-loss branch records nothing.
    MarkDone(*this);
    StartRoutine(Bars());
}

float SafeButtonPostAction::FacingSign(const PlayerController& hero) {
    const engine::GameObject* body = hero.Playerbody.get();
    // The body's scale is preferred, with the hero's own as the fallback; a scale of zero counts
    // as positive.
    const float scaleX = (body ? body->transform() : hero.transform()).localScale().x;
    return scaleX >= 0 ? 1.0f : -1.0f;
}

engine::Routine SafeButtonPostAction::HandLoss() {
    Show(redPanel, true);
    co_await engine::WaitSeconds(0.3);

    // Held as a Ref across the waits and fetched again after them, because a raw pointer could
    // outlast an object destroyed in the meantime.
    engine::Ref<PlayerController> hero = engine::FindFirst<PlayerController>();
    engine::Ref<engine::Animator> body;
    if (PlayerController* h = hero.get()) {
        body = h->anim;
        h->isOnEvent = true;
    }
    if (engine::AudioSource* cut = cutHandSFX.get()) cut->Play();
    co_await engine::WaitSeconds(1.5);

    Show(redPanel, false);
    if (CameraController* camera = cameraController.get()) camera->transform().Translate({0, kCameraDip, 0}, false);
    PlayerController* h = hero.get();
    if (engine::GameObject* hand = zedidChoppedHand.get(); hand && h) {
        engine::Vector3 at = hand->transform().position();
        // Only x is replaced; the hand keeps its authored height and depth. With the hero at x =
        // 10, a sign of 1 puts it at 11.8 and a sign of -1 at 8.2.
        at.x = h->transform().position().x + kHandOffset * FacingSign(*h);
        hand->transform().SetPosition(at);
        hand->SetActive(true);
    }
    if (engine::Animator* a = body.get()) a->Play("Zedid_Cut_Hand");
    co_await engine::WaitSeconds(1.5);

    if (FadingSystemSimple* fader = engine::FindFirst<FadingSystemSimple>()) fader->FadeOut();
    co_await engine::WaitSeconds(1);

    engine::GameObject* panel = gameoverPanel.get();
    // The panel may be missing or lack the component; both cases end in the logged error below
    // instead of a game over.
    GameOverController* gameOver = panel ? panel->GetComponent<GameOverController>() : nullptr;
    if (gameOver) {
        gameOver->GameOver();
        co_return;
    }
    engine::Log::Error(gameObject().name, ": no game-over panel with a GameOverController; the hand loss ends here");
}

engine::Routine SafeButtonPostAction::Bars() {
    engine::Ref<CameraController> follow = cameraController;
    engine::Vector3 kept{};
    if (CameraController* camera = follow.get()) {
        camera->Disable = true;
        // Saved before the camera is moved, since this is the place it returns to; without a
        // cameraPosition the camera simply stays put.
        kept = camera->transform().position();
        if (engine::Transform* shot = cameraPosition.get()) camera->transform().SetPosition(shot->position());
    }
    if (PostActionStart* bars = barsPostAction.get()) bars->DoAction();
    co_await engine::WaitSeconds(2);

    if (FadingSystemSimple* fader = engine::FindFirst<FadingSystemSimple>()) fader->FadeOutFadeIn(2);
    co_await engine::WaitSeconds(1);

    // One second into the fade the camera goes back. The kept position is filled only when a
    // camera was found, and the same reference guards its use here.
    if (CameraController* camera = follow.get()) {
        camera->Disable = false;
        camera->transform().SetPosition(kept);
    }
    co_await engine::WaitSeconds(1.5);

    GameEventManager::OnCommonCanvasEnable();
    GameEventManager::OnIsOffCanvas();
    // The button accepts presses again 4.5 seconds after the bars began: 2, 1 and 1.5.
    running_ = false;
}

void SafeButtonPostAction::Describe(engine::TypeBuilder<SafeButtonPostAction>& t) {
    using S = SafeButtonPostAction;
    t.Base<PostInteractionEventBase>();
    t.Field("birdEyeStepIndex", &S::birdEyeStepIndex);
    t.Field("gameoverPanel", &S::gameoverPanel);
    t.Field("redPanel", &S::redPanel);
    t.Field("zedidChoppedHand", &S::zedidChoppedHand);
    t.Field("cameraPosition", &S::cameraPosition);
    t.Field("cameraController", &S::cameraController);
    t.Field("barsPostAction", &S::barsPostAction);
    t.Field("cutHandSFX", &S::cutHandSFX);
    t.Field("crySFX", &S::crySFX);
}

}  // namespace game
