/*
 * Stages a long scene as one coroutine, from taking control away to giving it back. Both
 * characters are first brought to a stop, then their components are disabled, and a fade goes with
 * each change of camera. In between, the dialogue object is activated and polled until the talk
 * ends, with the stand-up animation started from inside that polling. The hero and follower are
 * held in members so that the routine and its polling condition use the same two references
 * throughout.
 */
#include "game/story/mansion/MansionYardDirozCryCutscene.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "game/core/GameEventManager.h"
#include "game/narrative/DialogueInteractionController.h"
#include "game/player/NPCFollowController.h"
#include "game/player/PlayerController.h"
#include "game/services/FadingSystemSimple.h"
#include "game/story/common/StoryFlags.h"
#include "game/story/common/StoryWaits.h"
#include "game/story/mansion/FollowerStands.h"

namespace game {

namespace {

void Fade() {
    // Without a fader in the scene the waits around each call still run, and the change is simply
    // unfaded.
    if (FadingSystemSimple* fader = engine::FindFirst<FadingSystemSimple>()) fader->FadeOutFadeIn(2);
}

void ShowCamera(const engine::Ref<engine::Camera>& camera, bool shown) {
    if (engine::Camera* c = camera.get()) c->gameObject().SetActive(shown);
}

void PlaceAt(engine::Component* who, const engine::Ref<engine::Transform>& where) {
    // Moves the position only, leaving the rotation alone. If either the character or the marker
    // is missing, nothing moves.
    if (who && where) who->transform().SetPosition(where->position());
}

}  // namespace

void MansionYardDirozCryCutscene::OnCreated() {
    if (CopyFlag(*this)) gameObject().SetActive(false);
}

void MansionYardDirozCryCutscene::DoAction() {
    // cutsceneStarted is never cleared in this class, so a second trigger on the same object is
    // ignored, during the scene and after it.
    if (!cutsceneStarted) StartRoutine(CryCutscene());
}

engine::Routine MansionYardDirozCryCutscene::CryCutscene() {
    cutsceneStarted = true;
    GameEventManager::OnIsOnCanvas();
    GameEventManager::OnCommonCanvasDisable();
    hero_ = engine::FindFirst<PlayerController>();
    diroz_ = NPCFollowController::FindInScene();
    // These are aliases of the members, not copies; the members live in the component, so they
    // last across the waits.
    const engine::Ref<PlayerController>& hero = hero_;
    const engine::Ref<NPCFollowController>& diroz = diroz_;
    if (PlayerController* h = hero.get()) {
        h->FullStop();
        h->PlayerStopFull();
    }
    // The wait comes while her follow component is still enabled; it is switched off only after
    // she has come to a stand.
    co_await WaitForFollowerToStand(diroz);
    if (PlayerController* h = hero.get()) h->SetEnabled(false);
    if (NPCFollowController* d = diroz.get()) d->SetEnabled(false);
    co_await engine::WaitSeconds(1);
    Fade();
    co_await engine::WaitSeconds(1);

    // The cut comes one second after the fade is started. mainCamera is the authored reference
    // here, not looked up in the scene.
    ShowCamera(mainCamera, false);
    ShowCamera(cutsceneCamera, true);
    PlaceAt(hero.get(), zedidPos);
    PlaceAt(diroz.get(), dirozPos);
    if (NPCFollowController* d = diroz.get())
        if (auto* body = d->gameObject().GetComponent<engine::Animator>()) body->Play("Diroz_Cry");
    co_await engine::WaitSeconds(1);

    if (DialogueInteractionController* talk = dialogue.get()) talk->gameObject().SetActive(true);
    // She stands once, the first frame line 17 is up, however long it stays.
    co_await WaitForCondition(
        [this] {
            const DialogueInteractionController* talk = dialogue.get();
            // A missing dialogue counts as finished, so the scene goes on to its ending instead of
            // holding the player.
            if (!talk || talk->hasDialogueFinished) return true;
            if (talk->currentIndex == kStandUpLine && !dirozStandUp) {
                if (NPCFollowController* d = diroz_.get())
                    if (auto* body = d->gameObject().GetComponent<engine::Animator>()) body->Play("Diroz_Cry_endpart");
                dirozStandUp = true;
            }
            return false;
        },
        kDialogueTimeoutSeconds, "the yard's crying talk to end");
    co_await engine::WaitSeconds(1);
    Fade();
    co_await engine::WaitSeconds(1);

    // Undoes the setup a second after the second fade starts. Neither character is moved back, so
    // play resumes from the cutscene positions.
    if (PlayerController* h = hero.get()) h->SetEnabled(true);
    if (NPCFollowController* d = diroz.get()) d->SetEnabled(true);
    ShowCamera(mainCamera, true);
    ShowCamera(cutsceneCamera, false);
    GameEventManager::OnIsOffCanvas();
    GameEventManager::OnCommonCanvasEnable();
}

// The started and stand-up latches are left out, being state of the running scene.
void MansionYardDirozCryCutscene::Describe(engine::TypeBuilder<MansionYardDirozCryCutscene>& t) {
    using S = MansionYardDirozCryCutscene;
    t.Base<PostInteractionEventBase>();
    t.Field("zedidPos", &S::zedidPos);
    t.Field("dirozPos", &S::dirozPos);
    t.Field("mainCamera", &S::mainCamera);
    t.Field("cutsceneCamera", &S::cutsceneCamera);
    t.Field("dialogue", &S::dialogue);
    t.Field("cryingStarted", &S::cryingStarted);
}

}  // namespace game
