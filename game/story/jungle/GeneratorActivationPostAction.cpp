/*
 * Lets a tap on the generator open a marker game, and starts the generator once that game is won.
 * DoAction serves both moments and tells them apart by whether the panel is shown: OpenGame while
 * it is hidden, StartAfterWin while it is up, the latter ending in DoAction2. OnFrame watches the
 * marker game for the win and then cuts the tap subscription made in OnCreated. When CopyFlag
 * reports the step as done, the object goes straight to the running state and switches itself off.
 */
#include "game/story/jungle/GeneratorActivationPostAction.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameEventManager.h"
#include "game/player/PlayerController.h"
#include "game/services/FadingSystemSimple.h"
#include "game/story/common/StoryFlags.h"
#include "game/world/UnlockingMechanicController.h"

namespace game {

void GeneratorActivationPostAction::OnCreated() {
    // This path returns before the subscription, so listening_ stays false and OnDestroy has
    // nothing to undo.
    if (CopyFlag(*this)) {
        Running();
        gameObject().SetActive(false);
        return;
    }
    engine::Transform* game = generatorRiddle ? generatorRiddle->transform().GetChild(2) : nullptr;
    // The field is overwritten only when child 2 exists; otherwise a reference it already holds is
    // kept and used below.
    if (game) generatorRiddleController = game->gameObject().GetComponent<UnlockingMechanicController>();
    if (UnlockingMechanicController* marker = generatorRiddleController.get()) {
        marker->OnClickHappened.Subscribe(this, &GeneratorActivationPostAction::OnClickHappened);
        listening_ = true;
    } else {
        warnings_.Warn("game", "GeneratorActivationPostAction on ", gameObject().name,
                       ": child 2 of generatorRiddle carries no UnlockingMechanicController");
    }
    if (!zedid) zedid = engine::FindFirst<PlayerController>();
}

void GeneratorActivationPostAction::StopListening() {
    // Both the win and OnDestroy come through here, and listening_ turns the second call into a
    // no-op.
    if (!listening_) return;
    listening_ = false;
    if (UnlockingMechanicController* marker = generatorRiddleController.get())
        marker->OnClickHappened.Unsubscribe(this, &GeneratorActivationPostAction::OnClickHappened);
}

void GeneratorActivationPostAction::OnDestroy() { StopListening(); }

bool GeneratorActivationPostAction::PanelShown() const { return generatorRiddle && generatorRiddle->activeSelf(); }

void GeneratorActivationPostAction::OnFrame() {
    const UnlockingMechanicController* marker = generatorRiddleController.get();
    // A win counts only while the panel is shown, and finished ends the polling after the first
    // one. With three circles, circleIndex 3 is a full row; at 2, done needs hitGold beside it.
    if (finished || !marker || !PanelShown() || !marker->done) return;
    // done is also raised for the instant of a miss: only a gold hit or a
    // full row of circles is the win.
    const bool allLit = marker->circleIndex >= static_cast<int>(marker->unlockCircles.size());
    if (!marker->hitGold && !allLit) return;
    StopListening();
    finished = true;
}

// Does not test finished: taps stop pulling the cord because StopListening removes this handler.
void GeneratorActivationPostAction::OnClickHappened() {
    if (PlayerController* hero = zedid.get())
        if (engine::Animator* a = hero->anim.get()) a->SetTrigger("Generator");
}

void GeneratorActivationPostAction::DoAction() {
    // The panel is still up after a win, since DoAction2 is what hides it.
    StartRoutine(PanelShown() ? StartAfterWin() : OpenGame());
}

engine::Routine GeneratorActivationPostAction::StartAfterWin() {
    co_await engine::WaitSeconds(kStartAfterWinSeconds);
    DoAction2();
}

// Takes two seconds: the canvas events and the fade start at 0, the hero is placed at 1, halfway
// through the 2 passed to the fader, and the panel appears at 2. Without a fader the waits are the
// same.
engine::Routine GeneratorActivationPostAction::OpenGame() {
    GameEventManager::OnIsOnCanvas();
    GameEventManager::OnCommonCanvasDisable();
    if (FadingSystemSimple* fader = engine::FindFirst<FadingSystemSimple>())
        fader->FadeOutFadeIn(kOpeningFadeSeconds);
    else
        warnings_.Warn("fader", "GeneratorActivationPostAction on ", gameObject().name, ": no simple fader");
    co_await engine::WaitSeconds(1);
    // OnCreated may have found no hero, so he is looked for again before he is moved.
    if (!zedid) zedid = engine::FindFirst<PlayerController>();
    if (PlayerController* hero = zedid.get()) {
        hero->transform().SetPosition(zedidPos);
        hero->Idle();
        hero->FaceRight();
    }
    co_await engine::WaitSeconds(1);
    if (engine::GameObject* panel = generatorRiddle.get()) panel->SetActive(true);
}

// Used by the finished game and by the restored step alike. Each link may be empty, and the sound
// source is enabled before Play is called on it.
void GeneratorActivationPostAction::Running() {
    if (engine::AudioSource* sound = generatorRunning.get()) sound->SetEnabled(true);
    if (engine::GameObject* light = generatorLight2D.get()) light->SetActive(true);
    if (engine::Animator* a = generatorAnim.get()) a->SetEnabled(true);
    if (engine::AudioSource* sound = generatorRunning.get()) sound->Play();
}

// Reverses OpenGame's canvas events and hides its panel before the generator starts.
void GeneratorActivationPostAction::DoAction2() {
    MarkDone(*this);
    GameEventManager::OnIsOffCanvas();
    GameEventManager::OnCommonCanvasEnable();
    if (engine::GameObject* panel = generatorRiddle.get()) panel->SetActive(false);
    Running();
    // Comes last because StartAfterWin, a routine of this same object, is the caller.
    gameObject().SetActive(false);
}

void GeneratorActivationPostAction::Describe(engine::TypeBuilder<GeneratorActivationPostAction>& t) {
    using S = GeneratorActivationPostAction;
    t.Base<PostInteractionEventBase>();
    t.Field("generatorRiddle", &S::generatorRiddle);
    t.Field("zedidPos", &S::zedidPos);
    t.Field("correctHits", &S::correctHits);
    t.Field("badHits", &S::badHits);
    t.Field("generatorRunning", &S::generatorRunning);
    t.Field("generatorAnim", &S::generatorAnim);
    t.Field("generatorLight2D", &S::generatorLight2D);
    t.Field("finished", &S::finished);
    t.Field("zedid", &S::zedid);
    t.Field("generatorRiddleController", &S::generatorRiddleController);
    t.Method("DoAction2", &S::DoAction2);
    t.Method("OnClickHappened", &S::OnClickHappened);
}

}  // namespace game
