/*
 * Judges the order in which books were pressed and ends the riddle accordingly. The books write
 * their names into currentPatern themselves; TurnCandle starts CheckAfter, which waits and calls
 * CheckPattern, and that leads to OpenHiddenDoor or KillZedid. Presses made during the wait still
 * count, since the list is read only after it.
 */
#include "game/riddles/order/BookShelfPuzzleController.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameEventManager.h"
#include "game/core/PostInteractionEventBase.h"
#include "game/riddles/frame/RiddleInteraction.h"
#include "game/riddles/order/BookShelfPuzzleBook.h"

namespace game {

void BookShelfPuzzleController::OnCreated() { GameEventManager::OnCommonCanvasDisable(); }
void BookShelfPuzzleController::OnEnable() { GameEventManager::OnCommonCanvasDisable(); }

void BookShelfPuzzleController::TurnCandle() {
    if (candleTurned) return;
    if (candleAnim) candleAnim->SetBool("Turn", true);
    // Set before the wait begins, so another tap within it cannot start a second check.
    candleTurned = true;
    StartRoutine(CheckAfter(2));
}

engine::Routine BookShelfPuzzleController::CheckAfter(float seconds) {
    co_await engine::WaitSeconds(seconds);
    CheckPattern();
}

void BookShelfPuzzleController::CheckPattern() {
    // No books pressed counts as a wrong answer.
    if (currentPatern.empty()) {
        KillZedid();
        return;
    }
    // Strays are removed from the list itself. With the answer A, B the presses A, X, B shrink to
    // A, B and pass, while B, A fails.
    std::erase_if(currentPatern, [this](const std::string& name) {
        return std::find(pattern.begin(), pattern.end(), name) == pattern.end();
    });
    // The size test must come first: std::equal reads as many entries from currentPatern as
    // pattern has and would run past a shorter list. Entries beyond that length are not compared.
    const bool right = !currentPatern.empty() && currentPatern.size() >= pattern.size() &&
                       std::equal(pattern.begin(), pattern.end(), currentPatern.begin());
    if (right) OpenHiddenDoor();
    else KillZedid();
}

void BookShelfPuzzleController::KillZedid() {
    // Without a death script a wrong answer leaves the riddle open, candle turned.
    if (!killZedidPostAction) return;
    killZedidPostAction->DoAction();
    gameObject().SetActive(false);
}

void BookShelfPuzzleController::OpenHiddenDoor() {
    if (riddleInteraction) {
        // The riddle is reported done before its script runs and before the interaction's object
        // is switched off.
        RiddleInteraction::RiddleDone(riddleInteraction.get());
        if (PostInteractionEventBase* script = RiddleInteraction::PostAction(riddleInteraction.get())) script->DoAction();
        riddleInteraction->SetActive(false);
    }
    GameEventManager::OnCommonCanvasEnable();
    gameObject().SetActive(false);
}

void BookShelfPuzzleController::ResetRiddle() {
    currentPatern.clear();
    // The first two and the last four children are the rest of the screen.
    const int last = transform().childCount() - 5;
    // With 12 children last is 7, so children 2 to 7 are visited; with six or fewer the loop does
    // not run.
    for (int i = 2; i <= last; ++i)
        if (auto* book = transform().GetChild(i)->gameObject().GetComponent<BookShelfPuzzleBook>()) {
            if (book->pressed) book->PressBook();
            else book->UnPressBook();
        }
}

// Leaves currentPatern untouched, so closing does not undo the presses made so far.
void BookShelfPuzzleController::CloseRiddle() {
    GameEventManager::OnIsOffCanvas();
    GameEventManager::OnCommonCanvasEnable();
    gameObject().SetActive(false);
}

void BookShelfPuzzleController::Describe(engine::TypeBuilder<BookShelfPuzzleController>& t) {
    t.Base<engine::Component>();
    t.Field("pattern", &BookShelfPuzzleController::pattern);
    t.Field("currentPatern", &BookShelfPuzzleController::currentPatern);
    t.Field("candleAnim", &BookShelfPuzzleController::candleAnim);
    t.Field("riddleInteraction", &BookShelfPuzzleController::riddleInteraction);
    t.Field("killZedidPostAction", &BookShelfPuzzleController::killZedidPostAction);
    t.Field("candleTurned", &BookShelfPuzzleController::candleTurned);
    t.Method("TurnCandle", &BookShelfPuzzleController::TurnCandle);
    t.Method("ResetRiddle", &BookShelfPuzzleController::ResetRiddle);
    t.Method("CloseRiddle", &BookShelfPuzzleController::CloseRiddle);
}

}  // namespace game
