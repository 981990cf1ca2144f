/*
 * Gates the Continue button behind a scroll of the agreement text. Creation and each enabling put
 * the bar at the top, and a routine enables the bar a frame after creation. The scroll handler
 * then unlocks Continue, and OnContinue stores the agreement, saves, locks the button and starts
 * the fade to the next scene.
 */
#include "game/frontend/UserAgreementController.h"

#include "engine/assets/SceneSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/SettingsStore.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Scrollbar.h"
#include "game/frontend/InBetweenScene.h"
#include "game/story/common/FadeOutAndLoad.h"

namespace game {

using namespace engine;

void UserAgreementController::Describe(TypeBuilder<UserAgreementController>& t) {
    t.Base<Component>();
    t.Field("verticalScrollBar", &UserAgreementController::verticalScrollBar);
    t.Field("continueButton", &UserAgreementController::continueButton);
    t.Method("OnScrollRectValueChanged", &UserAgreementController::OnScrollRectValueChanged);
    t.Method("OnContinue", &UserAgreementController::OnContinue);
}

void UserAgreementController::OnCreated() {
    PutScrollBarAtTop();
    StartRoutine(EnableScrollBarNextFrame());
}

void UserAgreementController::OnEnable() { PutScrollBarAtTop(); }

void UserAgreementController::PutScrollBarAtTop() {
    Scrollbar* bar = verticalScrollBar.get();
    if (!bar) {
        Log::Warning(gameObject().name, ": no scroll bar for the agreement text");
        return;
    }
    bar->SetValue(kTopValue);
    bar->SetSize(kHandleSize);
}

Routine UserAgreementController::EnableScrollBarNextFrame() {
    co_await NextFrame();
    // The reference is looked up again after the wait, because the bar may have gone in the
    // meantime.
    if (Scrollbar* bar = verticalScrollBar.get()) bar->SetEnabled(true);
}

void UserAgreementController::OnScrollRectValueChanged() {
    // The event alone is enough: the scroll position is not read, so the player need not reach the
    // end. This is also why the initial placement must not raise a change.
    if (Button* button = continueButton.get()) button->SetInteractable(true);
}

void UserAgreementController::OnContinue() {
    // Set before Save, so that the write to disk includes it.
    SettingsStore::SetInt(InBetweenScene::kAgreedKey, 1);
    // A failed write is logged by the store; the value is still held and
    // written again when the game ends, so the player is not kept here.
    SettingsStore::Save();
    // The screen stays up during the fade, and another tap in that time would start a second load.
    if (Button* button = continueButton.get()) button->SetInteractable(false);
    // The target follows from build order: from scene 2 this loads scene 3, so reordering the
    // build list changes where Continue leads.
    StartRoutine(FadeOutAndLoad(*this, SceneManager::GetActiveScene().buildIndex + 1, kFadeOutSeconds));
}

}  // namespace game
