/*
 * Raises or lowers a door bar according to how the dial is turned. Opening swaps the main camera
 * for the cinematic one; a press on the dial starts a drag, whose frames compare the dial's angle
 * before and after and move the bar by one fixed step. The frame after the bar passes the top runs
 * the linked action and closes the riddle, which swaps the cameras back.
 */
#include "game/riddles/dials/DoorBarRiddle.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "game/core/GameEventManager.h"
#include "game/core/PostInteractionEventBase.h"
#include "game/riddles/frame/RiddleChecks.h"
#include "game/riddles/frame/RiddleMath.h"

namespace game {

namespace {
// Per frame, not scaled by the frame time: the bar's pace is the player's.
constexpr float kBarStep = 0.01f;
}  // namespace

void DoorBarRiddle::OnEnable() {
    GameEventManager::OnCommonCanvasDisable();
    GameEventManager::OnIsOnCanvas();
    main = engine::Camera::Main();
    if (main) main->gameObject().SetActive(false);
    if (RiddleChecks::Linked(cinematic, *this, "cinematic")) cinematic->gameObject().SetActive(true);
    sfx = GetComponent<engine::AudioSource>();
}

void DoorBarRiddle::SetClickedOnDial(bool value) { clickedOnDial = value; }

void DoorBarRiddle::MoveBar(float by) {
    engine::Vector3 at = doorBar->localPosition();
    at.y += by;
    doorBar->SetLocalPosition(at);
}

void DoorBarRiddle::SetBarY(float y) {
    engine::Vector3 at = doorBar->localPosition();
    at.y = y;
    doorBar->SetLocalPosition(at);
}

void DoorBarRiddle::Release() {
    pressed = false;
    clickedOnDial = false;
    if (sfx) sfx->Stop();
}

void DoorBarRiddle::OnFrame() {
    if (!RiddleChecks::Linked(doorBar, *this, "doorBar")) return;
    // From rest the bar has 3.77 - 0.416 = 3.354 to climb, about 336 raising frames of 0.01.
    // Setting it back to exactly the top means this strict comparison no longer holds, so the
    // action does not run again in the next frame.
    if (doorBar->localPosition().y > kBarTop) {
        SetBarY(kBarTop);
        pressed = false;
        clickedOnDial = false;
        // The action runs first, since Close reads its step and lowers the bar if that step is not
        // set.
        if (postAction) postAction->DoAction();
        Close();
        return;
    }
    if (!clickedOnDial) return;
    // clickedOnDial alone does not start a drag: the button must also go down in a frame seen
    // here, which fixes the start point and angle that Drag measures from.
    if (engine::Input::ButtonPressed(0)) {
        startingPos = engine::Input::PointerPosition() - (center ? center->position() : engine::Vector3::zero());
        currentAngle = transform().localEulerZ();
        pressed = true;
    } else if (!pressed) {
        if (engine::Input::ButtonReleased(0)) Release();
        return;
    }
    Drag();
    if (engine::Input::ButtonReleased(0)) Release();
}

void DoorBarRiddle::Drag() {
    fromVector = startingPos;
    toVector = engine::Input::PointerPosition() - (center ? center->position() : engine::Vector3::zero());
    angle = RiddleMath::SignedDragAngle(fromVector, toVector, engine::Vector3::forward());
    // Brings the angle into 0 to 360: a drag of -90 becomes 270, and with the dial at 40 at the
    // press that asks for 310.
    if (angle < 0) angle += 360;
    const float before = transform().localEulerZ();
    transform().SetLocalEulerZ(std::trunc(angle + currentAngle));
    const float after = transform().localEulerZ();
    // Only the direction counts: a dial turned 1 or 20 degrees in a frame moves the bar by the
    // same 0.01.
    if (after > before) {
        if (sfx && !sfx->isPlaying()) sfx->Play();
        MoveBar(kBarStep);
    } else if (after < before) {
        if (doorBar->localPosition().y > kBarRest) {
            MoveBar(-kBarStep);
            if (sfx && !sfx->isPlaying()) sfx->Play();
        } else {
            SetBarY(kBarRest);
        }
    }
}

void DoorBarRiddle::Close() {
    GameEventManager::OnCommonCanvasEnable();
    GameEventManager::OnIsOffCanvas();
    // The current camera goes off before the saved one comes on; the other way round, this lookup
    // could return the saved camera and switch it off.
    if (engine::Camera* now = engine::Camera::Main()) now->gameObject().SetActive(false);
    if (main) main->gameObject().SetActive(true);
    if (engine::Transform* parent = transform().parent())
        if (engine::Transform* grandparent = parent->parent()) grandparent->gameObject().SetActive(false);
    if (postAction && doorBar && !RiddleChecks::Step(postAction->stepIndex)) SetBarY(kBarRest);
}

void DoorBarRiddle::Describe(engine::TypeBuilder<DoorBarRiddle>& t) {
    t.Base<engine::Component>();
    t.Field("center", &DoorBarRiddle::center);
    t.Field("startingPos", &DoorBarRiddle::startingPos);
    t.Field("pressed", &DoorBarRiddle::pressed);
    t.Field("angle", &DoorBarRiddle::angle);
    t.Field("fromVector", &DoorBarRiddle::fromVector);
    t.Field("toVector", &DoorBarRiddle::toVector);
    t.Field("cinematic", &DoorBarRiddle::cinematic);
    t.Field("doorBar", &DoorBarRiddle::doorBar);
    t.Field("postAction", &DoorBarRiddle::postAction);
    t.Field("sfx", &DoorBarRiddle::sfx);
    t.Field("main", &DoorBarRiddle::main);
    t.Field("currentAngle", &DoorBarRiddle::currentAngle);
    t.Field("clickedOnDial", &DoorBarRiddle::clickedOnDial);
    t.Method("SetClickedOnDial", &DoorBarRiddle::SetClickedOnDial);
    t.Method("Close", &DoorBarRiddle::Close);
}

}  // namespace game
