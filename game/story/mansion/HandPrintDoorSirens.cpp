/*
 * Takes over once the hand print is finished: it swaps two step flags, starts the sirens, walks
 * Dovod to his stop with the camera alongside, plays the talk, seats him and saves. The routine
 * expects the modal state to be raised already and clears it at the end. On load the same two
 * flags decide whether the sirens sound and Dovod stands at his stop, without the walk.
 */
#include "game/story/mansion/HandPrintDoorSirens.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "game/core/GameData.h"
#include "game/core/GameEventManager.h"
#include "game/core/PostInteractionEventBase.h"
#include "game/narrative/DialogueInteractionController.h"
#include "game/player/CameraController.h"
#include "game/player/InventoryController.h"
#include "game/services/FadingSystemSimple.h"
#include "game/story/common/StoryWaits.h"
#include "game/story/mansion/SirenAudioDontDestroy.h"
#include "game/story/mansion/SirensController.h"

namespace game {

// Looked up on each use, because Dovod may go away during any of the routine's waits; null means
// there is no Dovod or no animator.
engine::Animator* HandPrintDoorSirens::DovodBody() const {
    engine::GameObject* him = dovod.get();
    return him ? him->GetComponent<engine::Animator>() : nullptr;
}

// Shared by the load and the live routine so that both give the same sirens; empty entries are
// skipped.
void HandPrintDoorSirens::SirensOn() {
    for (const auto& siren : otherSirens)
        if (engine::Animator* a = siren.get()) a->SetEnabled(true);
    if (SirenAudioDontDestroy* sound = sirenSFX.get()) sound->gameObject().SetActive(true);
}

void HandPrintDoorSirens::OnCreated() {
    // True only for the pair of flags that Sirens writes: activation set and nightmare cleared.
    // Any other pair leaves the scene untouched.
    if (!PostInteractionEventBase::ReadStep(stepIndexForSirensActivation) ||
        PostInteractionEventBase::ReadStep(stepIndexHandPrintDoorNightmare))
        return;
    SirensOn();
    if (engine::GameObject* him = dovod.get()) {
        // Only x is changed, to the point where the live walk ends; his height and depth stay as
        // authored.
        if (engine::Transform* stop = dovodZedidDialogueTransform.get()) him->transform().SetPositionX(stop->position().x);
        him->SetActive(true);
    }
}

void HandPrintDoorSirens::FinishHandPrintAndPlaySirens(engine::GameObject* handprint) {
    StartRoutine(Sirens(handprint));
}

// The parameter is a Ref held by the routine, so a panel destroyed during the first wait reads as
// null instead of leaving a dangling pointer.
engine::Routine HandPrintDoorSirens::Sirens(engine::Ref<engine::GameObject> handprint) {
    // Both steps change before the first wait, so they already match what OnCreated checks for
    // while the scene is still playing.
    GameData::GetInstance()->SetStepIndexToFalse(stepIndexHandPrintDoorNightmare);
    GameData::GetInstance()->SaveStepIndex(stepIndexForSirensActivation);
    co_await engine::WaitSeconds(0.5);

    if (engine::GameObject* panel = handprint.get()) panel->SetActive(false);
    SirensOn();
    engine::Ref<CameraController> follow = engine::FindFirst<CameraController>();
    // Stops the follow controller while this routine moves the camera. The Ref is kept so that the
    // same controller is released at the end.
    if (CameraController* c = follow.get()) c->Disable = true;
    engine::Ref<engine::Camera> camera = engine::Camera::Main();
    if (engine::GameObject* him = dovod.get()) {
        him->SetActive(true);
        if (engine::Animator* body = DovodBody()) body->SetBool("Sit", false);
        if (engine::Camera* c = camera.get()) c->transform().SetPositionX(him->transform().position().x);
    }
    co_await engine::WaitSeconds(0.5);

    if (engine::Animator* body = DovodBody()) body->SetBool("Walk_2", true);
    // Moves him by speed times frame time, so the pace does not depend on the frame rate: a 0.02 s
    // frame moves him a fiftieth of kDovodSpeed. The walk ends on the first frame at or past the
    // stop, so he may overshoot by less than one step. Both references are read again each frame,
    // and losing either one ends the walk.
    while (true) {
        engine::GameObject* him = dovod.get();
        engine::Transform* stop = dovodZedidDialogueTransform.get();
        // Rightward only: a stop at or left of him ends the walk at once.
        if (!him || !stop || him->transform().position().x >= stop->position().x) break;
        const float step = kDovodSpeed * engine::Time::deltaTime();
        him->transform().SetPositionX(him->transform().position().x + step);
        // The camera gets the same step, which keeps its offset from him constant during the walk.
        if (engine::Camera* c = camera.get()) c->transform().SetPositionX(c->transform().position().x + step);
        co_await engine::NextFrame();
    }
    if (engine::Animator* body = DovodBody()) body->SetBool("Walk_2", false);
    co_await engine::WaitSeconds(1);

    if (DialogueInteractionController* talk = dovodZedidDialogue.get()) talk->gameObject().SetActive(true);
    // The fade, the seating and the save all come after this wait, so they do not cut into the
    // talk.
    co_await WaitForDialogue(dovodZedidDialogue);
    if (FadingSystemSimple* fader = engine::FindFirst<FadingSystemSimple>()) fader->FadeOutFadeIn(2);
    co_await engine::WaitSeconds(1);

    if (engine::Animator* body = DovodBody()) body->SetBool("Sit", true);
    GameData::SaveGame();
    co_await engine::WaitSeconds(1);

    GameEventManager::OnIsOffCanvas();
    GameEventManager::OnCommonCanvasEnable();
    if (InventoryController* inventory = engine::FindFirst<InventoryController>()) inventory->InventoryButtonSetActive(true);
    // Released last, after the modal state is cleared; until then the camera stays where the walk
    // left it, as far as this routine is concerned.
    if (CameraController* c = follow.get()) c->Disable = false;
}

void HandPrintDoorSirens::Describe(engine::TypeBuilder<HandPrintDoorSirens>& t) {
    using S = HandPrintDoorSirens;
    // Registered as a plain component with no done flag of its own, which is why the step reads
    // above name PostInteractionEventBase explicitly.
    t.Base<engine::Component>();
    t.Field("stepIndexHandPrintDoorNightmare", &S::stepIndexHandPrintDoorNightmare);
    t.Field("stepIndexForSirensActivation", &S::stepIndexForSirensActivation);
    t.Field("dovod", &S::dovod);
    t.Field("dovodZedidDialogueTransform", &S::dovodZedidDialogueTransform);
    t.Field("dovodZedidDialogue", &S::dovodZedidDialogue);
    t.Field("sirens", &S::sirens);
    t.Field("otherSirens", &S::otherSirens);
    t.Field("sirenSFX", &S::sirenSFX);
    t.Method("FinishHandPrintAndPlaySirens", &S::FinishHandPrintAndPlaySirens);
}

}  // namespace game
