/*
 * Keeps the latest keys in a window as long as Pattern and looks for a match once per frame.
 * PressPianoKey sounds the note and moves the window, while OnFrame compares, clears canContinue
 * and runs postAction. Once canContinue is false, both return early.
 */
#include "game/riddles/order/PianoRiddleController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameEventManager.h"
#include "game/core/PostInteractionEventBase.h"
#include "game/riddles/frame/RiddleChecks.h"

namespace game {

void PianoRiddleController::OnCreated() {
    if (Pattern.empty()) RiddleChecks::WarnOnce(*this, "Pattern is empty: the piano cannot be solved");
    for (int key : Pattern) RiddleChecks::InRange(key, PianoKeys.size(), *this, "PianoKeys");
}

void PianoRiddleController::OnEnable() { GameEventManager::OnCommonCanvasDisable(); }

void PianoRiddleController::CloseRiddle() {
    GameEventManager::OnIsOffCanvas();
    GameEventManager::OnCommonCanvasEnable();
    gameObject().SetActive(false);
}

void PianoRiddleController::PressPianoKey(int key) {
    if (!canContinue || !RiddleChecks::InRange(key, PianoKeys.size(), *this, "PianoKeys")) return;
    if (engine::AudioSource* note = PianoKeys[key].get()) {
        // Stopped first so that a quickly repeated key starts its note from the beginning.
        note->Stop();
        note->Play();
    }
    // With a tune of {1, 2, 3} and {5, 1, 2} held, key 3 pushes out the 5 and completes the tune.
    // An empty Pattern stores no keys.
    if (CurrentPattern.size() >= Pattern.size() && !CurrentPattern.empty()) CurrentPattern.erase(CurrentPattern.begin());
    if (CurrentPattern.size() < Pattern.size()) CurrentPattern.push_back(key);
}

void PianoRiddleController::OnFrame() {
    // An empty Pattern would equal the empty CurrentPattern and count as solved on the first
    // frame, so it is excluded.
    if (!canContinue || Pattern.empty() || CurrentPattern != Pattern) return;
    canContinue = false;
    if (postAction) postAction->DoAction();
}

void PianoRiddleController::Describe(engine::TypeBuilder<PianoRiddleController>& t) {
    t.Base<engine::Component>();
    t.Field("Pattern", &PianoRiddleController::Pattern);
    t.Field("PianoKeys", &PianoRiddleController::PianoKeys);
    t.Field("CurrentPattern", &PianoRiddleController::CurrentPattern);
    t.Field("canContinue", &PianoRiddleController::canContinue);
    t.Field("postAction", &PianoRiddleController::postAction);
    t.Method("PressPianoKey", &PianoRiddleController::PressPianoKey);
    t.Method("CloseRiddle", &PianoRiddleController::CloseRiddle);
}

}  // namespace game
