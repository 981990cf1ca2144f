/*
 * Keeps a sliding window of the sides chosen, as text, and compares it with correctPattern
 * whenever it is full. The trigger callbacks decide through isInTrigger whether SelectSide listens
 * at all. A match hides the beam, stores the step flag and sets hasWon, which ends further input.
 */
#include "game/riddles/order/LaserRiddleController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameData.h"
#include "game/player/PlayerController.h"
#include "game/riddles/frame/RiddleChecks.h"

namespace game {

void LaserRiddleController::OnCreated() {
    // The stored flag is read here so that a beam switched off earlier does not come back.
    if (RiddleChecks::Step(stepIndex) && laser) laser->SetActive(false);
}

void LaserRiddleController::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().GetComponent<PlayerController>()) isInTrigger = true;
}

void LaserRiddleController::OnTriggerExit(engine::Collider& other) {
    if (other.gameObject().GetComponent<PlayerController>()) isInTrigger = false;
}

void LaserRiddleController::SelectSide(int side) {
    if (hasWon || !isInTrigger || GameData::GetInstance()->isOnCanvas) return;
    currentPattern += std::to_string(side);
    // Holding "123456", a choice of 2 gives "1234562" and then "234562", so a wrong choice needs
    // no reset. The window counts characters, so each side must be a single digit.
    if (currentPattern.size() > kLength) currentPattern.erase(0, currentPattern.size() - kLength);
    if (currentPattern.size() < kLength) return;
    hasWon = currentPattern == correctPattern;
    if (!hasWon) return;
    if (laser) laser->SetActive(false);
    RiddleChecks::SetStep(stepIndex, true);
    if (auto* success = GetComponent<engine::AudioSource>()) success->Play();
}

void LaserRiddleController::Describe(engine::TypeBuilder<LaserRiddleController>& t) {
    t.Base<engine::Component>();
    t.Field("stepIndex", &LaserRiddleController::stepIndex);
    t.Field("correctPattern", &LaserRiddleController::correctPattern);
    t.Field("currentPattern", &LaserRiddleController::currentPattern);
    t.Field("isInTrigger", &LaserRiddleController::isInTrigger);
    t.Field("laser", &LaserRiddleController::laser);
    t.Field("hasWon", &LaserRiddleController::hasWon);
    t.Method("SelectSide", &LaserRiddleController::SelectSide);
}

}  // namespace game
