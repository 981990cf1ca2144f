/*
 * Turns keyboard input into calls on the hero's controller, once a frame. Direction keys are
 * handled first and Left Shift after them, so the run checks see the status and isMoving as this
 * frame's direction keys left them. Starting a run writes the controller's status and acceleration
 * directly, while stopping goes through its own methods.
 */
#include "game/player/PlayerMovementInPc.h"

#include "engine/core/Lookup.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/player/PlayerController.h"

namespace game {

using engine::Input;
using engine::Key;

void PlayerMovementInPc::OnCreated() { _playerController = engine::FindFirst<PlayerController>(); }

void PlayerMovementInPc::OnFrame() {
    PlayerController* hero = _playerController.get();
    if (!hero) return;
    if (Input::KeyPressed(Key::A) || Input::KeyPressed(Key::LeftArrow)) {
        hero->LeftMove();
        isMoving = true;
    }
    if (Input::KeyPressed(Key::D) || Input::KeyPressed(Key::RightArrow)) {
        hero->RightMove();
        isMoving = true;
    }
    // Releases come after presses, so a key pressed and released within one frame ends in Idle.
    if (Input::KeyReleased(Key::A) || Input::KeyReleased(Key::LeftArrow)) {
        hero->Idle();
        isMoving = false;
    }
    if (Input::KeyReleased(Key::D) || Input::KeyReleased(Key::RightArrow)) {
        hero->Idle();
        isMoving = false;
    }
    // The movement restriction is not tested here: the keys may run where
    // the run button is not offered.
    if (Input::KeyPressed(Key::LeftShift) && hero->_PlayerStatus == PlayerStatus::walk && !hero->IsCrouching &&
        !hero->IsInjured) {
        hero->_PlayerStatus = PlayerStatus::run;
        // Reaches RunSpeed's worth of velocity in DelayForMaxVelocity seconds: 6 over 2 gives 3
        // per second.
        hero->Acceleration = hero->RunSpeed / hero->DelayForMaxVelocity;
    }
    if (Input::KeyReleased(Key::LeftShift) && hero->_PlayerStatus == PlayerStatus::run) {
        if (isMoving) hero->StopRun();
        else hero->Idle();
    }
}

void PlayerMovementInPc::Describe(engine::TypeBuilder<PlayerMovementInPc>& t) {
    t.Base<engine::Component>();
    t.Field("_playerController", &PlayerMovementInPc::_playerController);
    t.Field("isMoving", &PlayerMovementInPc::isMoving);
}

}  // namespace game
