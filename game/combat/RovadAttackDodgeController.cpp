/*
 * Runs a timed dodge from the hero's entry into the zone to the zone's removal. The trigger stores
 * the hero and measures how far off Rovad is; if that is far enough, Dodge takes control from the
 * hero and the follow camera, stages the teleport and shows the buttons. From then on OnFrame
 * counts towards the deadline and watches the two pressed flags. In time, they start Success,
 * which gives control back and switches the object off; otherwise Rovad is told to kill. The
 * references are tested again after each wait, since an object may have gone in the meantime.
 */
#include "game/combat/RovadAttackDodgeController.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/task/Routine.h"
#include "game/combat/RovadController.h"
#include "game/core/GameEventManager.h"
#include "game/player/CameraController.h"
#include "game/player/PlayerController.h"

namespace game {
namespace {

// Below this share of his running energy the dodge refills it.
constexpr float kRefillBelow = 0.6f;

}  // namespace

// Success restores the size noted here. With no main camera at creation, the field keeps the value
// it already had.
void RovadAttackDodgeController::OnCreated() {
    if (engine::Camera* cam = engine::Camera::Main()) cameraSize = cam->orthographicSize;
    else warnings_.Warn("camera", "RovadAttackDodgeController on ", gameObject().name, ": no main camera");
}

void RovadAttackDodgeController::OnTriggerEnter(engine::Collider& other) {
    PlayerController* hero = other.gameObject().GetComponent<PlayerController>();
    if (!hero) return;
    isInTrigger = true;
    player = hero;
    // A Rovad that was already set is kept; the scene is searched only when there is none.
    if (!rovad) rovad = engine::FindFirst<RovadController>();
    RovadController* chaser = rovad.get();
    if (!chaser) {
        warnings_.Warn("rovad", "RovadAttackDodgeController on ", gameObject().name, ": no Rovad in the scene");
        return;
    }
    // Only x counts. With a distance of 3, a hero at 10 and Rovad at 6 are 4 apart and the event
    // starts; with Rovad at 8 they are 2 apart and nothing follows. Exactly 3 is enough.
    currentDistance = std::fabs(hero->transform().position().x - chaser->transform().position().x);
    if (distance <= currentDistance) StartRoutine(Dodge());
}

void RovadAttackDodgeController::CameraToX(float x) {
    engine::Camera* cam = engine::Camera::Main();
    if (!cam) return;
    engine::Vector3 p = cam->transform().position();
    p.x = x;
    cam->transform().SetPosition(p);
}

engine::Routine RovadAttackDodgeController::Dodge() {
    GameEventManager::OnIsOnCanvas();
    GameEventManager::OnCommonCanvasDisable();
    cameraController = engine::FindFirst<CameraController>();
    if (PlayerController* hero = player.get()) {
        hero->PlayerStopFull();
        // The hero's component stays off from here until Success enables it again.
        hero->SetEnabled(false);
    }
    // The follow camera is told to stand down while this routine places the main camera itself;
    // Success clears the flag.
    if (CameraController* follow = cameraController.get()) follow->Disable = true;
    else warnings_.Warn("follow", "RovadAttackDodgeController on ", gameObject().name, ": no follow camera");
    if (RovadController* chaser = rovad.get()) {
        chaser->isOnEvent = true;
        chaser->Idle();
    }
    co_await engine::WaitSeconds(1);

    if (engine::Camera* cam = engine::Camera::Main()) cam->orthographicSize = cameraSizeZoomIn;
    if (RovadController* chaser = rovad.get()) CameraToX(chaser->transform().position().x);
    co_await engine::WaitSeconds(1);

    // He reappears one unit behind the hero.
    PlayerController* hero = player.get();
    // A hero facing right gives an x offset of -1 and one facing left gives +1: at x = 10 that
    // means 9 or 11. If either of them is gone, the teleport is skipped and the event goes on.
    if (RovadController* chaser = rovad.get(); chaser && hero)
        chaser->Teleport(&hero->transform(), engine::Vector3{hero->IsRightFace ? -1.0f : 1.0f, 0, 0});
    co_await engine::WaitSeconds(2);

    if (PlayerController* h = player.get()) CameraToX(h->transform().position().x);
    co_await engine::WaitSeconds(1);

    // The waits add up to five seconds (1 + 1 + 2 + 1) before this flag lets OnFrame count, so
    // none of the staging uses up the player's time.
    isOnDodgeMechanic = true;
    if (engine::GameObject* canvas = dodgeMechanicCanvas.get()) canvas->SetActive(true);
    else warnings_.Warn("canvas", "RovadAttackDodgeController on ", gameObject().name, ": no dodgeMechanicCanvas");
}

void RovadAttackDodgeController::OnFrame() {
    if (!isOnDodgeMechanic) return;
    const bool bothPressed = leftPressed && rightPressed;
    // The timer is tested before it grows. With a deadline of 2 and frames of 0.5 seconds, both
    // presses still count on the frames that begin at 0, 0.5, 1 and 1.5.
    if (timer >= deadline) {
        // Asked every frame: he takes it once he stands idle or walks.
        if (!bothPressed)
            if (RovadController* chaser = rovad.get()) chaser->Kill();
        return;
    }
    if (bothPressed) {
        // Cleared before the routine starts, so that the next frame does not start Success a
        // second time.
        isOnDodgeMechanic = false;
        StartRoutine(Success());
    }
    timer += engine::Time::deltaTime();
}

engine::Routine RovadAttackDodgeController::Success() {
    if (CameraController* follow = cameraController.get()) follow->Disable = false;
    if (engine::Camera* cam = engine::Camera::Main()) cam->orthographicSize = cameraSize;
    if (PlayerController* hero = player.get()) {
        if (engine::Animator* a = hero->anim.get()) a->SetTrigger("Dodge");
        // The first test keeps a zero maximum out of the division. With a maximum of 100, an
        // energy of 50 gives 0.5 and is refilled to 100, while 70 gives 0.7 and stays.
        if (hero->EnergyTime > 0 && hero->CurrentEnergyTime / hero->EnergyTime < kRefillBelow)
            hero->CurrentEnergyTime = hero->EnergyTime;
        hero->SetEnabled(true);
    }
    GameEventManager::OnIsOffCanvas();
    GameEventManager::OnCommonCanvasEnable();
    // The hero can already move during this wait while Rovad is still held by isOnEvent, which
    // gives the hero two seconds' start.
    co_await engine::WaitSeconds(2);
    if (RovadController* chaser = rovad.get()) {
        chaser->isOnEvent = false;
        chaser->SetEnabled(true);
    }
    // Done last, so the object stays active through the wait above; once it is off, the zone is
    // finished.
    gameObject().SetActive(false);
}

void RovadAttackDodgeController::Describe(engine::TypeBuilder<RovadAttackDodgeController>& t) {
    using D = RovadAttackDodgeController;
    t.Base<engine::Component>();
    t.Field("isInTrigger", &D::isInTrigger);
    t.Field("distance", &D::distance);
    t.Field("currentDistance", &D::currentDistance);
    t.Field("dodgeMechanicCanvas", &D::dodgeMechanicCanvas);
    t.Field("rightPressed", &D::rightPressed);
    t.Field("leftPressed", &D::leftPressed);
    t.Field("isOnDodgeMechanic", &D::isOnDodgeMechanic);
    t.Field("timer", &D::timer);
    t.Field("deadline", &D::deadline);
    t.Field("cameraSizeZoomIn", &D::cameraSizeZoomIn);
    // An authored value here matters only when there is no main camera, since OnCreated overwrites
    // it otherwise.
    t.Field("cameraSize", &D::cameraSize);
    t.Field("player", &D::player);
    t.Field("cameraController", &D::cameraController);
    t.Field("rovad", &D::rovad);
    t.Method("SetRovad", &D::SetRovad);
    t.Method("DodgeMechanicOkLeft", &D::DodgeMechanicOkLeft);
    t.Method("DodgeMechanicOkRight", &D::DodgeMechanicOkRight);
}

}  // namespace game
