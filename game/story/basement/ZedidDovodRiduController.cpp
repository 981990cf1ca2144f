/*
 * Chooses the basement's set-up from two saved flags at creation, and separately offers a scripted
 * walk for Dovod. The walk moves him and the main camera by equal steps, sets him exactly on the
 * target and then shows the talk. Both the walk and the chase start run as routines, so the calls
 * that start them return without waiting for the end.
 */
#include "game/story/basement/ZedidDovodRiduController.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "game/core/GameEventManager.h"
#include "game/narrative/DialogueInteractionController.h"

namespace game {

namespace {

// Accepts a missing body or animator, in which case the walk goes on without its animation.
void SetWalk(engine::Transform* body, bool walking) {
    if (!body) return;
    if (auto* animator = body->gameObject().GetComponent<engine::Animator>()) animator->SetBool("Walk", walking);
}

}  // namespace

void ZedidDovodRiduController::OnCreated() {
    const bool chase = ReadStep(stepIndexForRiduChase);
    const bool escaped = ReadStep(stepIndexForRiduChaseFinished);
    // With neither flag set, the conditions check is shown; with only the chase flag, the chase
    // starts; with the escape flag, nothing happens, whatever the chase flag says.
    if (!chase && !escaped)
        if (engine::GameObject* check = checkForConditions.get()) check->SetActive(true);
    if (escaped || !chase) return;
    StartRoutine(ChaseStart());
}

engine::Routine ZedidDovodRiduController::ChaseStart() {
    // Puts the canvas calls and the chase a frame after creation instead of inside it.
    co_await engine::NextFrame();
    GameEventManager::OnIsOnCanvas();
    GameEventManager::OnCommonCanvasDisable();
    if (engine::GameObject* start = riduStartChase.get()) start->SetActive(true);
}

void ZedidDovodRiduController::WalkDovodToPosition(engine::Transform* target) {
    // walking_ stays set until the talk is shown, so a call during the walk or the pause after it
    // is dropped, not queued.
    if (!target || walking_) return;
    walking_ = true;
    StartRoutine(Walk(target));
}

// Takes the target as a reference, since it has to be checked again on every frame of the walk.
engine::Routine ZedidDovodRiduController::Walk(engine::Ref<engine::Transform> target) {
    SetWalk(dovod.get(), true);
    engine::Ref<engine::Camera> camera = engine::Camera::Main();
    // Ends: Dovod moves right by dovodSpeed each second until he passes the
    // target; a target at or left of him ends it at once.
    while (true) {
        engine::Transform* him = dovod.get();
        engine::Transform* to = target.get();
        // A speed of zero or less would never arrive, so the loop ends at once and the code below
        // puts Dovod on the target directly.
        if (!him || !to || him->position().x >= to->position().x || dovodSpeed <= 0) break;
        const float step = dovodSpeed * engine::Time::deltaTime();
        engine::Vector3 at = him->position();
        at.x += step;
        him->SetPosition(at);
        // The same step keeps the camera's distance to him: at speed 1, a 0.02 s frame moves both
        // by 0.02.
        if (engine::Camera* c = camera.get()) {
            engine::Vector3 view = c->transform().position();
            view.x += step;
            c->transform().SetPosition(view);
        }
        co_await engine::NextFrame();
    }
    if (engine::Transform* him = dovod.get()) {
        // Takes back the overshoot of the last step, and copies y and z too. From 4.99 towards 5,
        // a step of 0.02 ends at 5.01 and he is set to 5; the camera keeps its extra 0.01.
        if (engine::Transform* to = target.get()) him->SetPosition(to->position());
        SetWalk(him, false);
    }
    co_await engine::WaitSeconds(1);

    if (DialogueInteractionController* talk = zedidDovodDialogue3rd.get()) talk->gameObject().SetActive(true);
    walking_ = false;
}

void ZedidDovodRiduController::Describe(engine::TypeBuilder<ZedidDovodRiduController>& t) {
    using T = ZedidDovodRiduController;
    t.Base<PostInteractionEventBase>();
    t.Field("dovod", &T::dovod);
    t.Field("dovodSpeed", &T::dovodSpeed);
    t.Field("zedidDovodDialogue3rd", &T::zedidDovodDialogue3rd);
    t.Field("stepIndexForRiduChase", &T::stepIndexForRiduChase);
    t.Field("stepIndexForRiduChaseFinished", &T::stepIndexForRiduChaseFinished);
    t.Field("riduStartChase", &T::riduStartChase);
    t.Field("checkForConditions", &T::checkForConditions);
    t.Method("WalkDovodToPosition", &T::WalkDovodToPosition);
}

}  // namespace game
