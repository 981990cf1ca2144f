/*
 * Runs a fan's speed up and down and turns its blades by it. Each frame moves the speed one step
 * towards the top or towards 0, turns this transform and copies its rotation to the scene's
 * blades. TurnOnOff reverses the direction of the speed and locks the button; the panel instance
 * then counts the timer up and unlocks it. FanbladeRiddleController reads the speed and the
 * trigger flag.
 */
#include "game/riddles/dials/FanBladeRotationController.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game {

void FanBladeRotationController::OnFrame() {
    const float dt = engine::Time::deltaTime();
    // The speed runs in double: a stop from 70 takes thousands of frames, and
    // float steps would drift by several of them. A value written from
    // outside is taken over.
    if (currentSpeed != static_cast<float>(speed_)) speed_ = currentSpeed;
    const double step = static_cast<double>(acceleration) * dt;
    // The last step may overshoot and the next frame corrects it: with a step of 0.02, 0.01 goes
    // to -0.01 and then to exactly 0, the value FanbladeRiddleController compares with.
    if (coolDown) speed_ = speed_ > 0 ? speed_ - step : 0;
    else speed_ = speed_ < maxRotationSpeed ? speed_ + step : maxRotationSpeed;
    currentSpeed = static_cast<float>(speed_);
    transform().Rotate(rotationSpeed * currentSpeed * dt);
    if (sceneFanblades) sceneFanblades->SetLocalRotation(transform().localRotation());
    if (!isForCanvas) return;
    if (canClickTimer) canClickTimer->fillAmount = canClick ? 0 : canClickTimer->fillAmount + dt / timeBetweenClicks;
    // The unlock happens once per press, in the frame that brings the timer to timeBetweenClicks;
    // after that this block is skipped until TurnOnOff sets the timer to 0.
    if (timer < timeBetweenClicks) {
        timer += dt;
        if (timer >= timeBetweenClicks) {
            if (turnOnOffButton) turnOnOffButton->SetInteractable(true);
            canClick = true;
        }
    }
}

// Relies on isForCanvas: without it OnFrame returns before the timer, and canClick would stay
// false after the first press.
void FanBladeRotationController::TurnOnOff() {
    if (!canClick) return;
    if (turnOnOffButton) turnOnOffButton->SetInteractable(false);
    canClick = false;
    timer = 0;
    coolDown = !coolDown;
    // The sprite is chosen from the state before the flip below: when switching off, switchStatus
    // is still true and gives the off sprite. The animator gets the new state.
    if (turnOnOffButton)
        if (auto* face = turnOnOffButton->gameObject().GetComponent<engine::Image>())
            face->sprite = switchStatus ? switchSpriteOff : switchSpriteOn;
    switchStatus = !switchStatus;
    if (!sfxTurnOff || !sfxLoop) return;
    if (engine::Transform* parent = sfxLoop->transform().parent())
        if (auto* machine = parent->gameObject().GetComponent<engine::Animator>()) machine->SetBool("Switch", switchStatus);
}

// A flag, not a count: with two markers inside, the first to leave would clear it.
void FanBladeRotationController::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().GetComponent<engine::CircleCollider>()) isInTrigger = true;
}

void FanBladeRotationController::OnTriggerExit(engine::Collider& other) {
    if (other.gameObject().GetComponent<engine::CircleCollider>()) isInTrigger = false;
}

// speed_ is not registered; a value set in currentSpeed reaches it through the comparison in
// OnFrame.
void FanBladeRotationController::Describe(engine::TypeBuilder<FanBladeRotationController>& t) {
    t.Base<engine::Component>();
    t.Field("maxRotationSpeed", &FanBladeRotationController::maxRotationSpeed);
    t.Field("rotationSpeed", &FanBladeRotationController::rotationSpeed);
    t.Field("acceleration", &FanBladeRotationController::acceleration);
    t.Field("currentSpeed", &FanBladeRotationController::currentSpeed);
    t.Field("coolDown", &FanBladeRotationController::coolDown);
    t.Field("turnOnOffButton", &FanBladeRotationController::turnOnOffButton);
    t.Field("timeBetweenClicks", &FanBladeRotationController::timeBetweenClicks);
    t.Field("canClickTimer", &FanBladeRotationController::canClickTimer);
    t.Field("switchSpriteOn", &FanBladeRotationController::switchSpriteOn);
    t.Field("switchSpriteOff", &FanBladeRotationController::switchSpriteOff);
    t.Field("isForCanvas", &FanBladeRotationController::isForCanvas);
    t.Field("sceneFanblades", &FanBladeRotationController::sceneFanblades);
    t.Field("isInTrigger", &FanBladeRotationController::isInTrigger);
    t.Field("canClick", &FanBladeRotationController::canClick);
    t.Field("sfxTurnOff", &FanBladeRotationController::sfxTurnOff);
    t.Field("sfxLoop", &FanBladeRotationController::sfxLoop);
    t.Field("switchStatus", &FanBladeRotationController::switchStatus);
    t.Field("timer", &FanBladeRotationController::timer);
    t.Method("TurnOnOff", &FanBladeRotationController::TurnOnOff);
}

}  // namespace game
