/*
 * Runs the corridor chase as a small state machine. A routine started at creation aims Ridu at the
 * hero, waits half a second, sets him crawling and switches the watch on. From then on the
 * after-frame check picks the ending, asking in a fixed order: door used, hero in reach, trigger
 * passed. The last two hand over to timed routines that take control from the player, and the
 * escape gives it back. References are read again after each wait, because an object can go away
 * in between.
 */
#include "game/story/basement/RiduChaseZedid.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/task/Routine.h"
#include "game/combat/RiduController.h"
#include "game/core/GameEventManager.h"
#include "game/player/CameraController.h"
#include "game/player/GameOverController.h"
#include "game/player/InteractionController.h"
#include "game/player/PlayerController.h"
#include "game/services/FadingSystemSimple.h"

namespace game {

// A hero set in the scene is kept, and the search runs only when the field is empty. Ridu has no
// such fallback, so without him the chase routine warns and ends.
void RiduChaseZedid::OnCreated() {
    if (!zedid) zedid = engine::FindFirst<PlayerController>();
    StartRoutine(Chase());
}

engine::Routine RiduChaseZedid::Chase() {
    RiduController* him = ridu.get();
    PlayerController* hero = zedid.get();
    if (!him || !hero) {
        // Names one missing party: "hero" when Ridu is there, otherwise "Ridu", even if both are
        // missing.
        engine::Log::Warning(gameObject().name, ": no ", him ? "hero" : "Ridu", " for the chase; it does not run");
        co_return;
    }
    him->catchOwnedByStory = true;
    him->SetTarget(&hero->transform(), true);
    co_await engine::WaitSeconds(0.5);

    // The pointers taken before the wait may be stale by now, so both are fetched and checked
    // anew.
    RiduController* r = ridu.get();
    PlayerController* h = zedid.get();
    if (!r || !h) co_return;
    r->Chase(&h->transform());
    // Fixes once which side the hero comes from, so the trigger works in either direction. A hero
    // at 2 with the trigger at 10 must reach 10 or more; a hero at 12 must come down to 10 or
    // less.
    if (const engine::Transform* trigger = zedidTrigger.get())
        triggerOnTheRight_ = h->transform().position().x <= trigger->position().x;
    watching_ = true;
}

// The watch ends with the door used, a catch, or one of the two gone; while
// both are there the player is in control of which comes first.
void RiduChaseZedid::OnAfterFrame() {
    // An escape only pauses the watch. watching_ stays true through it, so the checks go on
    // afterwards.
    if (!watching_ || escaping_) return;
    RiduController* r = ridu.get();
    PlayerController* h = zedid.get();
    if (!r || !h) {
        watching_ = false;
        return;
    }
    // Asked first, so a door used in the same frame as Ridu comes in reach counts as a way out,
    // not a catch.
    if (InteractionController* door = loadLevel.get(); door && door->interacted) {
        watching_ = false;
        r->StopChase();
        return;
    }
    const float heroX = h->transform().position().x;
    // Only the distance along x counts, and the limit itself is in reach: with a limit of 1.5, a
    // hero at 4 and Ridu at 2.5 make a catch. The return below lets a catch win over the trigger
    // in the same frame.
    if (std::fabs(heroX - r->transform().position().x) <= r->killDistanceCrouch) {
        watching_ = false;
        StartRoutine(Catch());
        return;
    }
    // hasEnteredTriggered lets the escape run once, even if the hero walks back over the trigger.
    if (engine::Transform* at = zedidTrigger.get(); at && !hasEnteredTriggered) {
        const float triggerX = at->position().x;
        if (triggerOnTheRight_ ? heroX >= triggerX : heroX <= triggerX) StartRoutine(Escape());
    }
}

// The fade starts first, the scream and the headless pose come 1 s in, and the game over follows 4
// s later. caught_ is never cleared, so it tells the ending apart from the door's.
engine::Routine RiduChaseZedid::Catch() {
    caught_ = true;
    // With the door hidden, the hero can't leave by it while the death plays.
    if (InteractionController* door = loadLevel.get()) door->gameObject().SetActive(false);
    GameEventManager::OnIsOnCanvas();
    GameEventManager::OnCommonCanvasDisable();
    if (PlayerController* hero = zedid.get()) {
        hero->SetEnabled(false);
        hero->PlayStopFullCrouch();
    }
    if (RiduController* him = ridu.get()) him->StopChase();
    if (FadingSystemSimple* fader = engine::FindFirst<FadingSystemSimple>()) fader->FadeOutFadeIn(2);
    co_await engine::WaitSeconds(1);

    if (engine::AudioSource* scream = zedidScream.get()) scream->Play();
    if (PlayerController* hero = zedid.get())
        if (auto* body = hero->gameObject().GetComponent<engine::Animator>()) body->Play("Zedid_Headless_Ridu");
    if (RiduController* him = ridu.get()) him->gameObject().SetActive(false);
    co_await engine::WaitSeconds(4);

    if (GameOverController* screen = engine::FindFirst<GameOverController>()) screen->GameOver();
    else engine::Log::Warning(gameObject().name, ": no game-over screen in the scene for Ridu's catch");
}

// Holds the hero for 2 s in all: 0.5 s before Ridu turns, 0.5 s before the camera jumps and 1 s of
// looking at the spot.
engine::Routine RiduChaseZedid::Escape() {
    escaping_ = true;
    hasEnteredTriggered = true;
    if (RiduController* him = ridu.get()) him->Disappear();
    if (engine::GameObject* block = movementBlock.get()) block->SetActive(true);
    if (InteractionController* door = loadLevel.get()) door->gameObject().SetActive(true);
    if (PlayerController* hero = zedid.get()) {
        hero->PlayStopFullCrouch();
        hero->SetEnabled(false);
    }
    GameEventManager::OnIsOnCanvas();
    GameEventManager::OnCommonCanvasDisable();
    co_await engine::WaitSeconds(0.5);

    if (RiduController* him = ridu.get()) him->FlipFace();
    co_await engine::WaitSeconds(0.5);

    CameraController* follow = engine::FindFirst<CameraController>();
    // Kept as a reference across the wait below, so a camera destroyed meanwhile is skipped
    // instead of touched.
    engine::Ref<CameraController> held = follow;
    if (follow) {
        // The follow script is switched off before the move, or it could pull the view back to the
        // hero. Only x changes; height and depth stay as they were.
        follow->Disable = true;
        follow->SetEnabled(false);
        if (engine::Transform* look = riduTP.get()) {
            engine::Vector3 at = follow->transform().position();
            at.x = look->position().x;
            follow->transform().SetPosition(at);
        }
    }
    co_await engine::WaitSeconds(1);

    if (CameraController* camera = held.get()) {
        camera->Disable = false;
        camera->SetEnabled(true);
    }
    if (PlayerController* hero = zedid.get()) hero->SetEnabled(true);
    // The HUD stays hidden: the way on is the door alone.
    GameEventManager::OnIsOffCanvas();
    // The watch resumes here, with the trigger now spent.
    escaping_ = false;
}

void RiduChaseZedid::Describe(engine::TypeBuilder<RiduChaseZedid>& t) {
    using S = RiduChaseZedid;
    t.Base<engine::Component>();
    t.Field("zedid", &S::zedid);
    t.Field("ridu", &S::ridu);
    t.Field("riduTP", &S::riduTP);
    t.Field("movementBlock", &S::movementBlock);
    t.Field("loadLevel", &S::loadLevel);
    t.Field("zedidTrigger", &S::zedidTrigger);
    t.Field("zedidScream", &S::zedidScream);
    t.Field("hasEnteredTriggered", &S::hasEnteredTriggered);
}

}  // namespace game
