/*
 * Judges each tap by what the marker overlaps at that moment. The trigger callbacks record the
 * overlapped object, OnFrame turns the marker and passes presses on, and OnClick decides between a
 * hit, a win and a miss. The flags done, Pause and incorrectHit hold the game still between those
 * outcomes; Pause and incorrectHit are released by timed routines, while done lasts until Restart.
 */
#include "game/world/UnlockingMechanicController.h"

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "game/core/PostInteractionEventBase.h"
#include "game/player/PlayerController.h"
#include "game/riddles/frame/RiddleChecks.h"

namespace game {

void UnlockingMechanicController::OnCreated() {
    hitGold = false;
    if (hasChangePos && player) PlacePlayer();
}

// With spots at 2 and 8, a hero at 1 or 5 goes to 2 facing right, and one at 9 goes to 8 facing
// left. At exactly 2 or 8 neither position nor facing changes. Both links are checked first
// because both positions are read.
void UnlockingMechanicController::PlacePlayer() {
    if (!RiddleChecks::Linked(playerTransformL, *this, "playerTransformL") ||
        !RiddleChecks::Linked(playerTransformR, *this, "playerTransformR"))
        return;
    PlayerController& hero = *player;
    const float x = hero.transform().position().x;
    const float left = playerTransformL->position().x;
    const float right = playerTransformR->position().x;
    // Standing exactly on a spot, the hero is where the game wants him.
    if (x < left || (x > left && x < right)) {
        if (!hero.IsRightFace) hero.FlipPlayerFace();
        hero.transform().SetPosition(playerTransformL->position());
    } else if (x > right) {
        if (hero.IsRightFace) hero.FlipPlayerFace();
        hero.transform().SetPosition(playerTransformR->position());
    }
}

void UnlockingMechanicController::OnFrame() {
    // Leaves before both the turning and the input, so a press made during either wait is dropped,
    // not saved for later.
    if (incorrectHit || Pause) return;
    if (!done && RiddleChecks::Linked(pivot, *this, "pivot"))
        transform().RotateAround(pivot->position(), {0, 0, -1}, speed * engine::Time::deltaTime());
    if (engine::Input::ButtonPressed(0)) OnClick();
}

void UnlockingMechanicController::CheckForClick() {
    if (engine::Input::ButtonPressed(0)) OnClick();
}

void UnlockingMechanicController::CheckForTouch() {
    const auto& touches = engine::Input::Touches();
    // Only the first touch in the list counts, and only in its beginning phase, so a held finger
    // doesn't tap again.
    if (!touches.empty() && touches.front().phase == engine::TouchPhase::Began) OnClick();
}

void UnlockingMechanicController::OnTriggerEnter(engine::Collider& other) {
    inTrigger = true;
    // There is no filter: whatever collider meets the marker becomes the target, replacing the one
    // noted before.
    placeName = other.gameObject().name;
    placeObject = &other.gameObject();
}

void UnlockingMechanicController::OnTriggerExit(engine::Collider&) {
    inTrigger = false;
    placeName.clear();
    placeObject = nullptr;
}

void UnlockingMechanicController::OnClick() {
    if (done) return;
    // Listeners run before the outcome is worked out, so they still see the circleIndex and flags
    // from before this tap.
    ActionExtensions::SafeInvoke(OnClickHappened);
    if (inTrigger && placeName != "Gold") {
        SetCircle(circleIndex, true);
        if (placeObject) placeObject->SetActive(false);
        placeObject = nullptr;
        ++circleIndex;
        // With three circles, the first two hits pause and the third makes circleIndex 3 and wins.
        // With no circles the first hit wins.
        if (circleIndex < static_cast<int>(unlockCircles.size())) {
            StartRoutine(PauseFor(2));
            return;
        }
        Win();
    } else if (inTrigger) {
        // Set before Win so that the post action can already read it. All circles light, but
        // circleIndex keeps its earlier count.
        hitGold = true;
        for (int i = 0; i < static_cast<int>(unlockCircles.size()); ++i) SetCircle(i, true);
        if (placeObject) placeObject->SetActive(false);
        placeObject = nullptr;
        Win();
    } else {
        done = true;
        ++badHits;
        // Restart clears done but leaves incorrectHit alone, which is what keeps the marker
        // standing until the routine below ends.
        incorrectHit = true;
        Restart();
        StartRoutine(ClearIncorrectHitAfter(2));
    }
}

void UnlockingMechanicController::Win() {
    engine::Log::Info("done");
    // Set before the post action runs, and it outlasts the 2 second pause, so the marker stays
    // still until the parent object is hidden at 3 seconds.
    done = true;
    if (RiddleChecks::Linked(postAction, *this, "postAction")) postAction->DoAction();
    StartRoutine(HideParentAfter(3));
    StartRoutine(PauseFor(2));
}

void UnlockingMechanicController::Restart() {
    placeName.clear();
    placeObject = nullptr;
    circleIndex = 0;
    inTrigger = false;
    for (int i = 0; i < static_cast<int>(unlockCircles.size()); ++i) SetCircle(i, false);
    // Brings back the squares that hits have hidden; a target missing from this list is not shown
    // again here.
    for (const auto& square : squares)
        if (square) square->SetActive(true);
    done = false;
    hitGold = false;
}

void UnlockingMechanicController::SetCircle(int index, bool lit) {
    // An index out of range is ignored, which lets OnClick pass circleIndex without checking it,
    // even when there are no circles.
    if (index < 0 || index >= static_cast<int>(unlockCircles.size())) return;
    if (engine::Image* circle = unlockCircles[static_cast<std::size_t>(index)].get())
        circle->color = lit ? engine::Color::green() : engine::Color::white();
}

engine::Routine UnlockingMechanicController::PauseFor(float seconds) {
    Pause = true;
    co_await engine::WaitSeconds(seconds);
    Pause = false;
}

engine::Routine UnlockingMechanicController::HideParentAfter(float seconds) {
    co_await engine::WaitSeconds(seconds);
    // Hides the marker's parent, so everything under that object goes with it; without a parent
    // nothing is hidden.
    if (engine::GameObject* parent = gameObject().parentObject()) parent->SetActive(false);
}

engine::Routine UnlockingMechanicController::ClearIncorrectHitAfter(float seconds) {
    co_await engine::WaitSeconds(seconds);
    incorrectHit = false;
}

void UnlockingMechanicController::Describe(engine::TypeBuilder<UnlockingMechanicController>& t) {
    // OnClickHappened is not among the registered members.
    t.Base<engine::Component>();
    t.Field("pivot", &UnlockingMechanicController::pivot);
    t.Field("speed", &UnlockingMechanicController::speed);
    t.Field("inTrigger", &UnlockingMechanicController::inTrigger);
    t.Field("placeName", &UnlockingMechanicController::placeName);
    t.Field("placeObject", &UnlockingMechanicController::placeObject);
    t.Field("unlockCircles", &UnlockingMechanicController::unlockCircles);
    t.Field("circleIndex", &UnlockingMechanicController::circleIndex);
    t.Field("done", &UnlockingMechanicController::done);
    t.Field("hitGold", &UnlockingMechanicController::hitGold);
    t.Field("incorrectHit", &UnlockingMechanicController::incorrectHit);
    t.Field("Pause", &UnlockingMechanicController::Pause);
    t.Field("squares", &UnlockingMechanicController::squares);
    t.Field("postAction", &UnlockingMechanicController::postAction);
    t.Field("badHits", &UnlockingMechanicController::badHits);
    t.Field("hasChangePos", &UnlockingMechanicController::hasChangePos);
    t.Field("playerTransformL", &UnlockingMechanicController::playerTransformL);
    t.Field("playerTransformR", &UnlockingMechanicController::playerTransformR);
    t.Field("player", &UnlockingMechanicController::player);
    t.Method("Restart", &UnlockingMechanicController::Restart);
    t.Method("CheckForClick", &UnlockingMechanicController::CheckForClick);
    t.Method("CheckForTouch", &UnlockingMechanicController::CheckForTouch);
}

}  // namespace game
