/*
 * Sets the main camera's orthographic size when a character enters the zone and, if asked to, on
 * leaving. Both trigger handlers go through ChangeTo, which keeps at most one SizeRoutine of this
 * zone running. SizeRoutine works out a rate from the size at that moment and leaves the stepping
 * to ZoomTowards. Apart from this, OnCreated can set the size directly for a scene that starts at
 * a listed respawn point.
 */
#include "game/player/CameraChangeTrigger.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "game/core/GameData.h"
#include "game/player/PlayAsNPCController.h"
#include "game/player/PlayerController.h"
#include "game/story/common/MoveTowards.h"

namespace game {

void CameraChangeTrigger::OnCreated() {
    cam = engine::Camera::Main();
    const int respawn = GameData::GetInstance()->RespawnPoint;
    const auto& points = respawnPointsForCameraSize;
    // No transition runs here: the size is simply in place from the start. At a respawn point that
    // is not listed the camera keeps its own size.
    if (engine::Camera* camera = cam.get(); camera && std::find(points.begin(), points.end(), respawn) != points.end())
        camera->orthographicSize = orthoGraphicSize;
}

bool CameraChangeTrigger::IsCharacter(const engine::Collider& other) {
    const engine::GameObject& who = other.gameObject();
    return who.GetComponent<PlayerController>() || who.GetComponent<PlayAsNPCController>();
}

void CameraChangeTrigger::OnTriggerEnter(engine::Collider& other) {
    if (IsCharacter(other)) ChangeTo(orthoGraphicSize);
}

void CameraChangeTrigger::OnTriggerExit(engine::Collider& other) {
    if (revertChangeOnTriggerExit && IsCharacter(other)) ChangeTo(defaultSize);
}

void CameraChangeTrigger::ChangeTo(float size) {
    // Two routines running together would pull the same size towards different targets.
    StopRoutine(sizeRoutine_);
    sizeRoutine_ = StartRoutine(SizeRoutine(size));
}

engine::Routine CameraChangeTrigger::SizeRoutine(float size) {
    if (!cam) cam = engine::Camera::Main();
    engine::Camera* camera = cam.get();
    if (!camera) co_return;
    // A constant rate that covers the distance in the change's time, so the
    // size lands on the target after kChangeSeconds at any frame rate.
    const float rate = std::fabs(camera->orthographicSize - size) / kChangeSeconds;
    // A change from 5 to 10 runs at 5 / 2.5 = 2 units per second. If it is stopped at 7.5 and sent
    // back to 5, the rate is 2.5 / 2.5 = 1, so the way back takes 2.5 s as well. A rate of 0 means
    // the size is already there and nothing is left to step.
    if (rate <= 0) {
        camera->orthographicSize = size;
        co_return;
    }
    co_await ZoomTowards(cam, size, rate);
}

void CameraChangeTrigger::Describe(engine::TypeBuilder<CameraChangeTrigger>& t) {
    t.Base<engine::Component>();
    using C = CameraChangeTrigger;
    t.Field("orthoGraphicSize", &C::orthoGraphicSize);
    t.Field("defaultSize", &C::defaultSize);
    t.Field("respawnPointsForCameraSize", &C::respawnPointsForCameraSize);
    t.Field("revertChangeOnTriggerExit", &C::revertChangeOnTriggerExit);
    t.Field("cam", &C::cam);
}

}  // namespace game
