/*
 * Once per frame, after the other frame work, moves the referenced camera part of the way toward
 * the followed transform plus an offset. Each step starts from the camera's present position, so
 * nothing else is carried over between frames.
 */
#include "game/services/CinematicCameraController.h"

#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {

void CinematicCameraController::OnAfterFrame() { FollowTarget(); }

void CinematicCameraController::FollowTarget() {
    engine::Transform* cam = camera.get();
    engine::Transform* followed = target.get();
    if (!cam || !followed) return;
    const float s = engine::Mathf::Clamp01(smoothSpeed);
    const engine::Vector3 p = cam->position();
    const engine::Vector3 goal = followed->position();
    engine::Vector3 next;
    // With s at 0.1, a camera at x 0 and a goal of 10 goes to 1, then to 1.9. An s of 1 lands on
    // the goal at once, and 0 leaves x where it is.
    next.x = p.x + (goal.x + offset.x - p.x) * s;
    next.y = followY ? p.y + (goal.y + offset.y - p.y) * s : p.y;
    // Fixed, so the z of the target and of the offset has no effect.
    next.z = -10;
    cam->SetPosition(next);
}

void CinematicCameraController::Describe(engine::TypeBuilder<CinematicCameraController>& t) {
    t.Base<engine::Component>();
    t.Field("camera", &CinematicCameraController::camera);
    t.Field("target", &CinematicCameraController::target);
    t.Field("offset", &CinematicCameraController::offset);
    t.Field("smoothSpeed", &CinematicCameraController::smoothSpeed);
    t.Field("followY", &CinematicCameraController::followY);
}

}  // namespace game
