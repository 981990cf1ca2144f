#pragma once

#include "engine/core/Ref.h"
#include "engine/task/Routine.h"
#include "game/narrative/SequentialEvent.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace game {

class CameraController;
class CameraShake;

// A camera step: freezes the follow camera, then moves a camera along one
// axis to a target, shakes the main camera, zooms it, or does nothing more
// (activateController); at the end it may hand the camera back to the
// follow camera. Movements and zooms always end exactly on their target.
class CameraEvent : public SequentialEvent {
public:
    enum class CameraEventType { movement = 0, effect = 1, zoom = 2, activateController = 3 };

    CameraEventType cameraEventType = CameraEventType::movement;
    // movement: the camera transform moved (required) and its target (required).
    engine::Ref<engine::Transform> _camera;
    engine::Ref<engine::Transform> to;
    // movement: seconds the glide is planned to take; 0 snaps at once.
    float movementDuration = 0;
    // movement: glide along y instead of x.
    bool useY = false;
    // effect: shake strength in world units and its length in seconds.
    float intensity = 0;
    float shakeDuration = 0;
    // zoom: the camera whose size changes during the zoom when it is set;
    // the main camera gets the target size at the end either way.
    engine::Ref<engine::Camera> otherCamera;
    // effect: the main camera's shake, filled in when an effect runs.
    engine::Ref<CameraShake> cameraShakeEffect;
    // zoom: the target orthographic size and the seconds the zoom takes.
    float orthographicSize = 0;
    float zoomInOutDuration = 0;
    // The follow camera, frozen for the step; optional.
    engine::Ref<CameraController> cameraController;
    // At the end, put the follow camera on its target's x and let it follow
    // again; otherwise it stays frozen after the step.
    bool activateControllerAfterEvent = false;

    void Execute() override;

    static void Describe(engine::TypeBuilder<CameraEvent>& t);

private:
    engine::Routine Run();
    engine::Routine Glide();
    engine::Routine Zoom(engine::Camera& main);
    void FreezeController();
    void ReleaseController();
};

}  // namespace game
