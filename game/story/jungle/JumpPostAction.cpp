/*
 * Decides what follows once a jump's timing bar is finished. DoAction passes to DoAction2 unless
 * isActivated is set, and DoAction2 works through its refusals in order before it starts the jump.
 * The hero's facing picks the route, the JumpController receives it, and the bar is set up for the
 * next script before the hero leaves. OnCreated prepares the way back of a two-way jump and finds
 * the hero.
 */
#include "game/story/jungle/JumpPostAction.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/combat/RovadController.h"
#include "game/core/GameEventManager.h"
#include "game/player/InteractionController.h"
#include "game/player/JumpController.h"
#include "game/player/PlayerController.h"
#include "game/player/SliderTimerController.h"
#include "game/services/Route.h"
#include "game/story/common/StoryFlags.h"

namespace game {

void JumpPostAction::OnCreated() {
    // With dontSave set, the && keeps CopyFlag from being called at all. DoAction2 gets the hero
    // through Hero(), so player may still be empty here.
    if (!dontSave && CopyFlag(*this)) DoAction2();
    if (twoWay) BuildReverseRoute();
    if (!player)
        if (PlayerController* hero = engine::FindFirst<PlayerController>()) player = &hero->transform();
}

void JumpPostAction::BuildReverseRoute() {
    engine::Transform* forward = route.get();
    engine::Transform* backward = routeRL.get();
    Route* from = forward ? forward->gameObject().GetComponent<Route>() : nullptr;
    Route* to = backward ? backward->gameObject().GetComponent<Route>() : nullptr;
    if (!from || !to || from->points.size() < 4) {
        warnings_.Warn("reverse", "JumpPostAction on ", gameObject().name,
                       ": a two-way jump needs route and routeRL with a Route, route of four points;"
                       " the way back is not built");
        return;
    }
    // Grows a short list but does not cut a longer one, whose entries from index 4 on stay as they
    // were.
    if (to->points.size() < 4) to->points.resize(4);
    for (int k = 0; k < 4; ++k) {
        // Entry k takes from 3 - k: 0 from 3, 1 from 2, 2 from 1, 3 from 0. A missing child skips
        // only the position; the points entry is set regardless.
        engine::Transform* mirrored = forward->GetChild(3 - k);
        if (engine::Transform* child = backward->GetChild(k); child && mirrored)
            child->SetPosition(mirrored->position());
        to->points[static_cast<std::size_t>(k)] = from->points[static_cast<std::size_t>(3 - k)];
    }
}

// Prefers the controller on player's own object. Failing that, it takes the first one found and
// remembers it in player, so the next call is direct. On null, player is left as it was.
PlayerController* JumpPostAction::Hero() {
    if (engine::Transform* t = player.get())
        if (PlayerController* hero = t->gameObject().GetComponent<PlayerController>()) return hero;
    PlayerController* hero = engine::FindFirst<PlayerController>();
    if (hero) player = &hero->transform();
    return hero;
}

// Leaves the canvas state to the callers, which differ: failure and a refused route release it,
// Rovad's arrival holds it.
void JumpPostAction::StandDown(PlayerController& hero) {
    if (engine::Animator* a = hero.anim.get()) a->SetBool("PreJump", false);
    hero.Idle();
}

void JumpPostAction::DoAction() {
    if (!isActivated) DoAction2();
}

void JumpPostAction::DoAction2() {
    SliderTimerController* bar = slider ? slider->GetComponent<SliderTimerController>() : nullptr;
    PlayerController* hero = Hero();
    JumpController* jump = hero ? hero->gameObject().GetComponent<JumpController>() : nullptr;
    if (!bar || !hero || !jump) {
        warnings_.Warn("links", "JumpPostAction on ", gameObject().name,
                       ": no timing bar on slider, no hero or no JumpController; no jump");
        return;
    }
    // Tested before the route, so a failed bar stands the hero down even where no route can be
    // read.
    if (bar->maxFailedAttemptReached) {
        StandDown(*hero);
        GameEventManager::OnIsOffCanvas();
        return;
    }
    engine::Ref<engine::Transform> way = hero->IsRightFace ? route : routeRL;
    if (!Route::ReadControlPoints(way.get())) {
        // The jump controller would carry him along a curve it cannot read.
        warnings_.Warn("route", "JumpPostAction on ", gameObject().name, ": the route for facing ",
                       hero->IsRightFace ? "right" : "left", " has no Route of four points; the jump is refused");
        StandDown(*hero);
        GameEventManager::OnIsOffCanvas();
        return;
    }
    jump->SetRoute(way);
    // Tested before IsJumpAllowed, so Rovad's arrival ends the attempt whether or not a jump is
    // allowed.
    if (RovadController* rovad = engine::FindFirst<RovadController>(); rovad && rovad->reachedTarget) {
        // Rovad has caught up: his kill takes the screen, so the modal state stays.
        GameEventManager::OnIsOnCanvas();
        GameEventManager::OnCommonCanvasDisable();
        slider->SetActive(false);
        StandDown(*hero);
        return;
    }
    // At this exit the bar's fields and the slider are untouched; only the route has been handed
    // over.
    if (!jump->IsJumpAllowed()) return;
    if (engine::Animator* a = hero->anim.get()) a->SetFloat("Jump_T", 0.01f);
    // The old win is cleared and the next script installed before the jump starts, so the bar is
    // ready for the following gap. An empty nextJumpAction empties postAction too.
    bar->postAction = nextJumpAction;
    bar->hasWon = false;
    bar->CanPatrol = true;
    slider->SetActive(false);
    jump->GoByRoute();
}

void JumpPostAction::Describe(engine::TypeBuilder<JumpPostAction>& t) {
    using S = JumpPostAction;
    t.Base<PostInteractionEventBase>();
    t.Field("interaction", &S::interaction);
    t.Field("slider", &S::slider);
    t.Field("target", &S::target);
    t.Field("player", &S::player);
    t.Field("nextJumpAction", &S::nextJumpAction);
    t.Field("route", &S::route);
    t.Field("routeRL", &S::routeRL);
    t.Field("twoWay", &S::twoWay);
    t.Field("dontSave", &S::dontSave);
    t.Method("DoAction2", &S::DoAction2);
}

}  // namespace game
