/*
 * Answers every accepted touch with the same refusal and ignores further touches for three
 * seconds. CheckHand clears canCheckHand and starts AllowAgainAfter, which sets it again, so the
 * flag works as a lock between the two.
 */
#include "game/riddles/order/HandPrintLockController.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {

void HandPrintLockController::OnCreated() {
    // Within this class the button is first shown when the first refusal has run out.
    if (closeButton) closeButton->SetActive(false);
}

void HandPrintLockController::CheckHand() {
    if (!canCheckHand) return;
    // Cleared before the routine starts, so a tap during the wait cannot start a second one.
    canCheckHand = false;
    if (closeButton) closeButton->SetActive(false);
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetTrigger("Error");
    if (auto* sound = GetComponent<engine::AudioSource>()) sound->Play();
    StartRoutine(AllowAgainAfter(3));
}

engine::Routine HandPrintLockController::AllowAgainAfter(float seconds) {
    co_await engine::WaitSeconds(seconds);
    canCheckHand = true;
    if (closeButton) closeButton->SetActive(true);
}

void HandPrintLockController::Describe(engine::TypeBuilder<HandPrintLockController>& t) {
    t.Base<engine::Component>();
    t.Field("closeButton", &HandPrintLockController::closeButton);
    t.Field("canCheckHand", &HandPrintLockController::canCheckHand);
    t.Method("CheckHand", &HandPrintLockController::CheckHand);
}

}  // namespace game
