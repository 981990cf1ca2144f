/*
 * Plays a short lift of a box once, with the camera held at a fixed point, and shows the box
 * already raised on later loads. DoAction sets the flag and starts the routine, which takes over
 * canvas and camera, triggers the animation and hands both back about four seconds later.
 */
#include "game/story/factory/BoxLiftFirstFloorPostAction.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameEventManager.h"
#include "game/player/CameraController.h"
#include "game/player/PlayerController.h"
#include "game/story/common/StoryFlags.h"

namespace game {

void BoxLiftFirstFloorPostAction::OnCreated() {
    hero_ = engine::FindFirst<PlayerController>();
    if (!cameraController) cameraController = engine::FindFirst<CameraController>();
    if (!CopyFlag(*this)) return;
    if (engine::Animator* lifted = boxAnim.get()) {
        // The animator is switched off first, since a running one could write its own position
        // over the raised one.
        lifted->SetEnabled(false);
        lifted->transform().SetPosition(upPosition);
    }
}

void BoxLiftFirstFloorPostAction::DoAction() {
    if (isActivated) return;
    // Marked before the routine starts, so a second call during the lift is turned away.
    MarkDone(*this);
    StartRoutine(Lift());
}

engine::Routine BoxLiftFirstFloorPostAction::Lift() {
    GameEventManager::OnIsOnCanvas();
    GameEventManager::OnCommonCanvasDisable();
    if (CameraController* camera = cameraController.get()) {
        camera->Disable = true;
        camera->SetEnabled(false);
        camera->transform().SetPosition(cameraPos);
    }
    co_await engine::WaitSeconds(1);
    if (engine::Animator* lifted = boxAnim.get()) lifted->SetBool("Lift", true);
    co_await engine::WaitSeconds(3);
    // Moves the camera back over the hero before following resumes, keeping the authored y and z:
    // (10, 2, -5) with the hero at x 4 becomes (4, 2, -5).
    if (PlayerController* hero = hero_.get()) cameraPos.x = hero->transform().position().x;
    if (CameraController* camera = cameraController.get()) {
        camera->transform().SetPosition(cameraPos);
        camera->Disable = false;
        camera->SetEnabled(true);
    }
    GameEventManager::OnIsOffCanvas();
    GameEventManager::OnCommonCanvasEnable();
}

void BoxLiftFirstFloorPostAction::Describe(engine::TypeBuilder<BoxLiftFirstFloorPostAction>& t) {
    using C = BoxLiftFirstFloorPostAction;
    t.Base<PostInteractionEventBase>();
    t.Field("upPosition", &C::upPosition);
    t.Field("boxAnim", &C::boxAnim);
    t.Field("cameraController", &C::cameraController);
    t.Field("cameraPos", &C::cameraPos);
}

}  // namespace game
