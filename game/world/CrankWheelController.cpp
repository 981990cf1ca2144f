/*
 * Takes a wheel from untouched to finished, or restores the finished look when its step flag is
 * already set. Pointer calls latch lower1 and then lower2 and pass them to the animator; the
 * second also starts a timed routine that brings out the statue's pick-up. The end is noticed in
 * two ways, by the event in ItemPickedUp and by the inventory test in OnAfterFrame, and both hide
 * the statue's looks and set the step flag. listening_ records whether the event subscription is
 * still held.
 */
#include "game/world/CrankWheelController.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PhysicsPointerRaycaster.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/BaseItem.h"
#include "game/core/GameData.h"
#include "game/core/GameEventManager.h"
#include "game/core/PostInteractionEventBase.h"
#include "game/player/InteractionController.h"
#include "game/riddles/frame/RiddleChecks.h"
#include "game/world/PropZone.h"

namespace game {

void CrankWheelController::OnCreated() {
    if (RiddleChecks::Step(stepIndex)) {
        HideStatues();
        if (InteractionController* pickUp = purpleMosque.get()) pickUp->gameObject().SetActive(false);
        if (auto* box = gameObject().GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
        for (engine::CircleCollider* circle : gameObject().GetComponentsInChildren<engine::CircleCollider>(true))
            circle->SetEnabled(false);
        // The animator goes off because a running one could write over the wheel height and
        // railing scale set below.
        if (engine::Animator* a = anim.get()) a->SetEnabled(false);
        if (engine::Transform* w = wheel.get()) {
            engine::Vector3 p = w->localPosition();
            p.y = wheelYAfterSecondCrank;
            w->SetLocalPosition(p);
        }
        // A scale of 0 flattens the railing along its local x; y and z keep their values.
        if (engine::Transform* railing = narde.get()) {
            engine::Vector3 s = railing->localScale();
            s.x = 0;
            railing->SetLocalScale(s);
        }
        // Returning here skips the subscription, so listening_ stays false and OnDestroy has
        // nothing to undo.
        SetEnabled(false);
        return;
    }
    if (InteractionController* pickUp = purpleMosque.get()) pickUp->gameObject().SetActive(false);
    GameEventManager::OnPickUpItemSucceededEvent().Subscribe(this, &CrankWheelController::ItemPickedUp);
    listening_ = true;
}

void CrankWheelController::OnDestroy() {
    if (listening_) GameEventManager::OnPickUpItemSucceededEvent().Unsubscribe(this, &CrankWheelController::ItemPickedUp);
    listening_ = false;
}

void CrankWheelController::PlaceCrank() {
    if (engine::GameObject* crank = crank2.get()) crank->SetActive(true);
}

void CrankWheelController::RollCrank1() {
    if (lower1) return;
    lower1 = true;
    if (engine::Animator* a = anim.get()) a->SetBool("Lower1", true);
}

void CrankWheelController::RollCrank2() {
    // The turns work only in order: a call before RollCrank1 does nothing, and once lower2 is set
    // further calls return early, so the routine below is started once.
    if (lower2 || !lower1) return;
    lower2 = true;
    if (engine::Animator* a = anim.get()) a->SetBool("Lower2", true);
    StartRoutine(OfferStatueAfter(4));
}

engine::Routine CrankWheelController::OfferStatueAfter(float seconds) {
    // The method is suspended here while the game runs on; the swap from spoken text to pick-up
    // happens when it resumes.
    co_await engine::WaitSeconds(seconds);
    if (InteractionController* text = textInteractionBeforPickUp.get()) text->gameObject().SetActive(false);
    if (InteractionController* pickUp = purpleMosque.get()) pickUp->gameObject().SetActive(true);
}

void CrankWheelController::ItemPickedUp(BaseItem* item) {
    // The event reports other items too, so the statue is recognised by its item name.
    if (!item || item->itemName != kPurpleShrineItem) return;
    HideStatues();
    RiddleChecks::SetStep(stepIndex, true);
    GameEventManager::OnPickUpItemSucceededEvent().Unsubscribe(this, &CrankWheelController::ItemPickedUp);
    // Keeps OnDestroy from unsubscribing a second time.
    listening_ = false;
}

// Polls the inventory until the statue is held, then runs postAction. ItemPickedUp does not set
// isDone, so this path can still run the action after the event has been handled.
void CrankWheelController::OnAfterFrame() {
    if (isDone) return;
    const InteractionController* pickUp = purpleMosque.get();
    if (!pickUp || !pickUp->item || !GameData::GetInstance()->HasItem(*pickUp->item)) return;
    const PostInteractionEventBase* script = postAction.get();
    // A script whose own step is already set is not run again. Without a script the method goes on
    // and just marks the wheel done.
    if (script && PostInteractionEventBase::ReadStep(script->stepIndex)) return;
    // Set before DoAction, so later frames stop at the first test.
    isDone = true;
    HideStatues();
    if (PostInteractionEventBase* s = postAction.get()) s->DoAction();
    RiddleChecks::SetStep(stepIndex, true);
}

void CrankWheelController::HideStatues() {
    if (engine::GameObject* a = purpleMosqueItem.get()) a->SetActive(false);
    if (engine::GameObject* b = purpleMosqueItem2.get()) b->SetActive(false);
}

// Only the hero switches the raycaster: another body passing through the
// zone must not take taps away from every prop of the scene.
void CrankWheelController::OnTriggerEnter(engine::Collider& other) {
    if (!PropZone::IsPlayerTagged(other)) return;
    if (engine::PhysicsPointerRaycaster* r = raycaster.get()) r->SetEnabled(true);
}

void CrankWheelController::OnTriggerExit(engine::Collider& other) {
    // The same test as on entry: without it, another body leaving would switch the raycaster off
    // while the hero still stands in the zone.
    if (!PropZone::IsPlayerTagged(other)) return;
    if (engine::PhysicsPointerRaycaster* r = raycaster.get()) r->SetEnabled(false);
}

void CrankWheelController::Describe(engine::TypeBuilder<CrankWheelController>& t) {
    using C = CrankWheelController;
    t.Base<engine::Component>();
    t.Field("anim", &C::anim);
    t.Field("narde", &C::narde);
    t.Field("crank2", &C::crank2);
    t.Field("raycaster", &C::raycaster);
    t.Field("purpleMosque", &C::purpleMosque);
    t.Field("purpleMosqueItem", &C::purpleMosqueItem);
    t.Field("purpleMosqueItem2", &C::purpleMosqueItem2);
    t.Field("postAction", &C::postAction);
    t.Field("wheel", &C::wheel);
    t.Field("wheelYAfterSecondCrank", &C::wheelYAfterSecondCrank);
    t.Field("textInteractionBeforPickUp", &C::textInteractionBeforPickUp);
    t.Field("stepIndex", &C::stepIndex);
    t.Field("lower1", &C::lower1);
    t.Field("lower2", &C::lower2);
    t.Field("isDone", &C::isDone);
    t.Method("PlaceCrank", &C::PlaceCrank);
    t.Method("RollCrank1", &C::RollCrank1);
    t.Method("RollCrank2", &C::RollCrank2);
}

}  // namespace game
