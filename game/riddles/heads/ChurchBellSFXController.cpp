/*
 * Runs two independent routines from PlaySound: one rings the bell and then hides its object, the
 * other gives control back after a fixed wait. They share no state, so the length of the clip does
 * not delay the return of control.
 */
#include "game/riddles/heads/ChurchBellSFXController.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/task/Routine.h"
#include "game/core/GameEventManager.h"
#include "game/riddles/frame/RiddleChecks.h"

namespace game {

void ChurchBellSFXController::PlaySound() {
    StartRoutine(Ring());
    StartRoutine(HandBack());
}

engine::Routine ChurchBellSFXController::Ring() {
    for (int ring = 0; ring < kRings; ++ring) {
        float length = 0;
        if (engine::AudioSource* bell = churchBellSFX.get()) {
            bell->Play();
            if (bell->clip) length = bell->clip->length();
        } else {
            RiddleChecks::WarnOnce(*this, "no churchBellSFX");
        }
        // Waiting out the clip keeps the rings from overlapping. A 1.5 second clip rings every 2
        // seconds and the bell hides after 8; without a source or clip each round still takes half
        // a second.
        co_await engine::WaitSeconds(length + 0.5f);
    }
    gameObject().SetActive(false);
}

engine::Routine ChurchBellSFXController::HandBack() {
    co_await engine::WaitSeconds(2);
    // The rotation screen hides itself on success without ending the modal state, so it ends here.
    GameEventManager::OnIsOffCanvas();
    GameEventManager::OnCommonCanvasEnable();
}

void ChurchBellSFXController::Describe(engine::TypeBuilder<ChurchBellSFXController>& t) {
    t.Base<engine::Component>();
    t.Field("churchBellSFX", &ChurchBellSFXController::churchBellSFX);
    t.Method("PlaySound", &ChurchBellSFXController::PlaySound);
}

}  // namespace game
