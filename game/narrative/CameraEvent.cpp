/*
 * Runs one camera step from start to finish. Run checks what the chosen kind needs, freezes the
 * follow camera, carries out the glide, shake or zoom, optionally releases the follow camera and
 * then marks the step finished. Glide and Zoom are awaited, so release and finish come after the
 * movement has ended.
 */
#include "game/narrative/CameraEvent.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "game/player/CameraBoundaries.h"
#include "game/player/CameraController.h"
#include "game/player/PlayerController.h"
#include "game/services/CameraShake.h"

namespace game {

namespace {
// Within these of the target a glide or a zoom stops and snaps.
constexpr float kGlideArrived = 0.1f;
// Measured in orthographic size: 4.995 on the way to 5 already counts as arrived.
constexpr float kZoomArrived = 0.01f;
}  // namespace

void CameraEvent::Execute() {
    if (CanStart()) StartRoutine(Run());
}

engine::Routine CameraEvent::Run() {
    StepRun run(*this);
    // What each kind needs is checked before the follow camera is touched,
    // so a skipped step leaves the camera as it was.
    engine::Camera* main = engine::Camera::Main();
    // Looked up for each kind of step, but a null result stops only the effect.
    CameraShake* shake = main ? main->GetComponent<CameraShake>() : nullptr;
    switch (cameraEventType) {
        case CameraEventType::movement:
            if (!_camera || !to) {
                FinishForMissing(!_camera ? "_camera" : "to");
                co_return;
            }
            break;
        case CameraEventType::effect:
            if (!shake) {
                FinishForMissing("a CameraShake on the main camera");
                co_return;
            }
            break;
        case CameraEventType::zoom:
            if (!main) {
                FinishForMissing("the main camera");
                co_return;
            }
            break;
        case CameraEventType::activateController: break;
    }

    FreezeController();
    switch (cameraEventType) {
        case CameraEventType::movement: co_await Glide(); break;
        case CameraEventType::effect:
            // Replaces whatever the field held with the main camera's shake.
            cameraShakeEffect = shake;
            shake->DoCameraShakeEffect(shakeDuration, intensity);
            co_await engine::WaitSeconds(shakeDuration);
            break;
        case CameraEventType::zoom: co_await Zoom(*main); break;
        // No wait here: with activateControllerAfterEvent set, the freeze and the release happen
        // in one go, which puts the follow camera on its target's x.
        case CameraEventType::activateController: break;
    }
    // Released before finishing, so the follow camera is already enabled when the step reports its
    // end.
    if (activateControllerAfterEvent) ReleaseController();
    MarkFinished();
}

engine::Routine CameraEvent::Glide() {
    auto axis = [this](const engine::Vector3& v) { return useY ? v.y : v.x; };
    // The speed is signed and fixed at the start: from x = 2 to x = 8 in 3 seconds gives 2 units
    // per second, and a target on the other side gives a negative speed. A duration of 0 gives
    // speed 0, and the first pass below snaps.
    const float speed =
        movementDuration > 0 ? (axis(to->position()) - axis(_camera->position())) / movementDuration : 0.0f;
    float elapsed = 0;
    for (;;) {
        engine::Transform* camera = _camera.get();
        engine::Transform* target = to.get();
        // Ends the glide without a snap; Run still releases the camera if asked and finishes the
        // step.
        if (!camera || !target) co_return;
        // The time limit ends the glide even when a long frame jumps past the arrival band or the
        // target moves away.
        if (!(std::abs(axis(camera->position()) - axis(target->position())) > kGlideArrived &&
              elapsed < movementDuration)) {
            // Copies the whole position, not just the glided axis, so the camera also takes the
            // target's other axis and its depth.
            camera->SetPosition(target->position());
            co_return;
        }
        const float dt = engine::Time::deltaTime();
        camera->Translate(useY ? engine::Vector3{0, speed * dt, 0} : engine::Vector3{speed * dt, 0, 0});
        elapsed += dt;
        co_await engine::NextFrame();
    }
}

engine::Routine CameraEvent::Zoom(engine::Camera& mainCamera) {
    // The stop test and the final size are the main camera's, also when
    // another camera is the one zoomed.
    engine::Ref<engine::Camera> main(&mainCamera);
    // Going from size 5 to 3 in 2 seconds gives -1 per second. A duration of 0 skips the loop, and
    // the size is set at once below.
    const float rate =
        zoomInOutDuration > 0 ? (orthographicSize - main->orthographicSize) / zoomInOutDuration : 0.0f;
    float elapsed = 0;
    while (main && std::abs(orthographicSize - main->orthographicSize) > kZoomArrived && elapsed < zoomInOutDuration) {
        const float dt = engine::Time::deltaTime();
        // While otherCamera is zoomed, the main camera's size is not changed here, so the loop
        // normally runs until the time is up. If the main camera already has the target size, the
        // loop does not run and otherCamera keeps its size.
        engine::Camera* zoomed = otherCamera ? otherCamera.get() : main.get();
        zoomed->orthographicSize += rate * dt;
        elapsed += dt;
        co_await engine::NextFrame();
    }
    if (main) main->orthographicSize = orthographicSize;
}

void CameraEvent::FreezeController() {
    CameraController* controller = cameraController.get();
    if (!controller) return;
    controller->Disable = true;
    controller->SetEnabled(false);
    // Without a target the boundaries are left as they are; ReleaseController likewise needs a
    // target before it enables them.
    if (!controller->target) return;
    if (auto* ends = controller->GetComponent<CameraBoundaries>()) ends->SetEnabled(false);
}

void CameraEvent::ReleaseController() {
    CameraController* controller = cameraController.get();
    if (!controller) return;
    PlayerController* hero = controller->target.get();
    if (hero) {
        engine::Vector3 at = controller->transform().position();
        // Takes just x from the hero: a camera at (10, 2, -10) with the hero at (4, 0, 0) goes to
        // (4, 2, -10). This is done before following is switched back on.
        at.x = hero->transform().position().x;
        controller->transform().SetPosition(at);
    }
    // Following is restored even without a hero; just the placement and the boundaries depend on
    // one.
    controller->Disable = false;
    controller->SetEnabled(true);
    if (!hero) return;
    if (auto* ends = controller->GetComponent<CameraBoundaries>()) ends->SetEnabled(true);
}

void CameraEvent::Describe(engine::TypeBuilder<CameraEvent>& t) {
    t.Base<SequentialEvent>();
    t.Field("cameraEventType", &CameraEvent::cameraEventType);
    t.Field("_camera", &CameraEvent::_camera);
    t.Field("to", &CameraEvent::to);
    t.Field("movementDuration", &CameraEvent::movementDuration);
    t.Field("useY", &CameraEvent::useY);
    t.Field("intensity", &CameraEvent::intensity);
    t.Field("shakeDuration", &CameraEvent::shakeDuration);
    t.Field("otherCamera", &CameraEvent::otherCamera);
    t.Field("cameraShakeEffect", &CameraEvent::cameraShakeEffect);
    t.Field("orthographicSize", &CameraEvent::orthographicSize);
    t.Field("zoomInOutDuration", &CameraEvent::zoomInOutDuration);
    t.Field("cameraController", &CameraEvent::cameraController);
    t.Field("activateControllerAfterEvent", &CameraEvent::activateControllerAfterEvent);
}

}  // namespace game
