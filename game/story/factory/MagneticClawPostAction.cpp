/*
 * Plays one of two timed claw sequences and restores the result of the full one. OnCreated either
 * puts the finished scene in place or reads whether the box is loaded, and DoAction picks the
 * routine from that. running_ keeps the two routines from overlapping, and each clears it as its
 * last step. Only the full run marks the step flag, so the empty one can be repeated.
 */
#include "game/story/factory/MagneticClawPostAction.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "game/core/GameEventManager.h"
#include "game/player/CameraController.h"
#include "game/player/PlayerController.h"
#include "game/services/CameraShake.h"
#include "game/story/common/StoryFlags.h"

namespace game {

namespace {
void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

void MagneticClawPostAction::OnCreated() {
    hero_ = engine::FindFirst<PlayerController>();
    if (CopyFlag(*this)) {
        if (engine::Animator* claw = clawAnim.get()) {
            // The animator goes off before the claw is placed, so that it cannot move the claw
            // away from clawEndPos again.
            claw->SetEnabled(false);
            claw->transform().SetPosition(clawEndPos);
        }
        Show(movementBlock.get(), false);
        Show(boxesFull.get(), false);
        Show(boxesBroken.get(), true);
        return;
    }
    // Read only here: a box flag set later does not change which run DoAction picks until the next
    // creation.
    hasBox = ReadStep(boxStepIndex);
    Show(box.get(), hasBox);
}

void MagneticClawPostAction::SetClaw(const char* name, bool value) {
    if (engine::Animator* claw = clawAnim.get()) claw->SetBool(name, value);
}

void MagneticClawPostAction::DoAction() {
    if (isActivated || running_) return;
    running_ = true;
    StartRoutine(hasBox ? FullRun() : EmptyRun());
}

engine::Routine MagneticClawPostAction::EmptyRun() {
    // Cleared and restored by the empty run alone. DoAction itself relies on running_, not on
    // this.
    canDoAction = false;
    GameEventManager::OnIsOnCanvas();
    GameEventManager::OnCommonCanvasDisable();
    SetClaw("NoBox", true);
    // Held across the whole run so that the very camera switched off here is switched on again, 1
    // + 13 = 14 seconds later.
    engine::Ref<engine::Camera> main = engine::Camera::Main();
    if (engine::Camera* camera = main.get()) camera->gameObject().SetActive(false);
    if (engine::Camera* camera = clawCamera.get()) camera->gameObject().SetActive(true);
    co_await engine::WaitSeconds(kEmptyRunStart);
    SetClaw("NoBox", false);
    co_await engine::WaitSeconds(kEmptyRunRest);
    if (engine::Camera* camera = clawCamera.get()) camera->gameObject().SetActive(false);
    if (engine::Camera* camera = main.get()) camera->gameObject().SetActive(true);
    GameEventManager::OnIsOffCanvas();
    GameEventManager::OnCommonCanvasEnable();
    canDoAction = true;
    running_ = false;
}

engine::Routine MagneticClawPostAction::FullRun() {
    GameEventManager::OnIsOnCanvas();
    GameEventManager::OnCommonCanvasDisable();
    SetClaw("NoBox", true);
    engine::Ref<CameraController> follow = engine::FindFirst<CameraController>();
    if (CameraController* camera = follow.get()) {
        // Unlike the empty run, this one keeps the current camera and moves it. Following is
        // stopped first so that it does not pull the camera off cameraPos.
        camera->Disable = true;
        camera->SetEnabled(false);
        camera->transform().SetPosition(cameraPos);
    }
    co_await engine::WaitSeconds(1);

    SetClaw("KeepMoving", false);
    SetClaw("NoBox", false);
    co_await engine::WaitSeconds(6);

    // The whole boxes are swapped for the broken ones in one step, together with the shake and the
    // sound, about seven seconds into the run.
    Show(movementBlock.get(), false);
    Show(boxesFull.get(), false);
    Show(box.get(), false);
    Show(boxesBroken.get(), true);
    if (CameraController* camera = follow.get())
        if (auto* shake = camera->gameObject().GetComponent<CameraShake>()) shake->DoCameraShakeEffect(1.2f, 0.1f);
    if (engine::AudioSource* sound = sfx.get()) sound->Play();
    co_await engine::WaitSeconds(1.5);

    // Overwrites the field's x and keeps y and z: cameraPos (30, 2, -10) with the hero at x = 12
    // becomes (12, 2, -10). The camera is thus level with the hero before following resumes.
    if (PlayerController* hero = hero_.get()) cameraPos.x = hero->transform().position().x;
    if (CameraController* camera = follow.get()) {
        camera->transform().SetPosition(cameraPos);
        camera->Disable = false;
        camera->SetEnabled(true);
    }
    // Marked only at the end, so a run cut short leaves the flag unwritten.
    MarkDone(*this);
    GameEventManager::OnIsOffCanvas();
    GameEventManager::OnCommonCanvasEnable();
    running_ = false;
}

void MagneticClawPostAction::Describe(engine::TypeBuilder<MagneticClawPostAction>& t) {
    using C = MagneticClawPostAction;
    t.Base<PostInteractionEventBase>();
    t.Field("boxStepIndex", &C::boxStepIndex);
    t.Field("box", &C::box);
    t.Field("clawAnim", &C::clawAnim);
    t.Field("clawCamera", &C::clawCamera);
    t.Field("cameraPos", &C::cameraPos);
    t.Field("clawEndPos", &C::clawEndPos);
    t.Field("movementBlock", &C::movementBlock);
    t.Field("boxesFull", &C::boxesFull);
    t.Field("boxesBroken", &C::boxesBroken);
    t.Field("sfx", &C::sfx);
    t.Field("hasBox", &C::hasBox);
    t.Field("canDoAction", &C::canDoAction);
}

}  // namespace game
