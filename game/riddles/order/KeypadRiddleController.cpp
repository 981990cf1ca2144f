/*
 * Collects typed digits as text and compares them with correctPattern when OK is pressed. OnEnable
 * resets the entry and raises the two canvas events for opening; Close and CloseRiddle raise the
 * opposite pair before turning the parent off. A match sets finished, updates the linked
 * interactions and starts Close. The text, counter and lit stars describe the same entry, so a
 * change to one must be matched in the others.
 */
#include "game/riddles/order/KeypadRiddleController.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "game/core/GameEventManager.h"
#include "game/core/PostInteractionEventBase.h"
#include "game/riddles/frame/RiddleChecks.h"
#include "game/riddles/frame/RiddleInteraction.h"

namespace game {

void KeypadRiddleController::OnCreated() {
    if (stars.size() < kDigits)
        RiddleChecks::WarnOnce(*this, "stars has " + std::to_string(stars.size()) + " entries for " +
                                          std::to_string(kDigits) + " digits");
}

void KeypadRiddleController::HideStars() {
    for (engine::GameObject* star : stars)
        if (star) star->SetActive(false);
}

void KeypadRiddleController::OnEnable() {
    currentPattern.clear();
    HideStars();
    counter = 0;
    finished = false;
    GameEventManager::OnIsOnCanvas();
    GameEventManager::OnCommonCanvasDisable();
}

void KeypadRiddleController::OnFrame() {
    // The button must be active exactly while finished is false. Equal values therefore mean it is
    // out of step, and SetActive is called only then.
    if (closeButton && closeButton->activeSelf() == finished) closeButton->SetActive(!finished);
}

void KeypadRiddleController::Click() {
    if (auto* source = GetComponent<engine::AudioSource>()) source->Play();
}

// A fifth digit is not stored, though the key still clicks. The digit should be 0 to 9: 12 would
// add two characters but count as one press.
void KeypadRiddleController::OnNumberPressed(int digit) {
    if (finished) return;
    if (counter < kDigits) {
        currentPattern += std::to_string(digit);
        // The counter is still the index of this digit's star, so it is raised afterwards: with
        // two digits entered, the third lights stars[2]. A digit without a star is stored all the
        // same.
        if (counter < static_cast<int>(stars.size()) && stars[counter]) stars[counter]->SetActive(true);
        ++counter;
    }
    Click();
}

void KeypadRiddleController::Clear() {
    if (finished) return;
    currentPattern.clear();
    HideStars();
    counter = 0;
    Click();
}

void KeypadRiddleController::OK() {
    Click();
    // A wrong code keeps its digits and stars, so after four digits the player has to press Clear
    // before typing again.
    if (finished || currentPattern != correctPattern) return;
    // Set before the effects below, so that a further OK cannot repeat them and Clear cannot empty
    // the solved entry.
    finished = true;
    const int flag = RiddleInteraction::StepIndex(keypadInteraction.get(), -1);
    // The fallback of -1 fails the second test, so SetStep is not given a negative index.
    if (RiddleChecks::Linked(keypadInteraction, *this, "keypadInteraction") && flag >= 0)
        RiddleChecks::SetStep(flag, true);
    RiddleInteraction::SatisfiyCondition(factoryDoorInteraction.get());
    if (keypadInteraction) keypadInteraction->SetActive(false);
    if (postAction) postAction->DoAction();
    StartRoutine(Close());
}

engine::Routine KeypadRiddleController::Close() {
    co_await engine::WaitSeconds(1);
    if (auto* source = GetComponent<engine::AudioSource>()) source->PlayOneShot(beep);
    for (engine::GameObject* star : stars)
        if (star)
            if (auto* image = star->GetComponent<engine::Image>()) image->color = engine::Color{0, 1, 0, 1};
    // A beep of 0.5 seconds keeps the green stars up for 1.5 seconds; without a clip it is one
    // second.
    co_await engine::WaitSeconds((beep ? beep->length() : 0.0f) + 1.0f);
    GameEventManager::OnIsOffCanvas();
    GameEventManager::OnCommonCanvasEnable();
    // The keypad sits below the object that is closed, so the parent is turned off. Without a
    // parent nothing is hidden.
    if (engine::Transform* parent = transform().parent()) parent->gameObject().SetActive(false);
}

// Leaves at once, without the waits in Close. The entry is not touched here because the next
// OnEnable empties it.
void KeypadRiddleController::CloseRiddle() {
    GameEventManager::OnIsOffCanvas();
    GameEventManager::OnCommonCanvasEnable();
    if (engine::Transform* parent = transform().parent()) parent->gameObject().SetActive(false);
}

void KeypadRiddleController::Describe(engine::TypeBuilder<KeypadRiddleController>& t) {
    t.Base<engine::Component>();
    t.Field("correctPattern", &KeypadRiddleController::correctPattern);
    t.Field("finished", &KeypadRiddleController::finished);
    t.Field("currentPattern", &KeypadRiddleController::currentPattern);
    t.Field("postAction", &KeypadRiddleController::postAction);
    t.Field("keypadInteraction", &KeypadRiddleController::keypadInteraction);
    t.Field("factoryDoorInteraction", &KeypadRiddleController::factoryDoorInteraction);
    t.Field("closeButton", &KeypadRiddleController::closeButton);
    t.Field("beep", &KeypadRiddleController::beep);
    t.Field("stars", &KeypadRiddleController::stars);
    t.Field("counter", &KeypadRiddleController::counter);
    t.Method("OnNumberPressed", &KeypadRiddleController::OnNumberPressed);
    t.Method("Clear", &KeypadRiddleController::Clear);
    t.Method("OK", &KeypadRiddleController::OK);
    t.Method("CloseRiddle", &KeypadRiddleController::CloseRiddle);
}

}  // namespace game
