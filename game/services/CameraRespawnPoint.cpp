/*
 * Places the main camera at an authored start point when the component is created, if the game
 * state asks for it. It only reads the game state, so the request flag stays set afterwards.
 */
#include "game/services/CameraRespawnPoint.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "game/core/GameData.h"

namespace game {

void CameraRespawnPoint::OnCreated() {
    const GameData& data = *GameData::GetInstance();
    if (!data.hasCameraRespawnPoint) return;
    const int count = static_cast<int>(respawnPoints.size());
    // The index comes from the save file: anything outside the list means point 0.
    const int index = data.CameraRespawnPoint >= 0 && data.CameraRespawnPoint < count ? data.CameraRespawnPoint : 0;
    // With three points, a saved index of 3 or -1 selects point 0; with an empty list there is no
    // point at all and the camera stays where it is.
    engine::Transform* point = count > 0 ? respawnPoints[static_cast<std::size_t>(index)].get() : nullptr;
    engine::Camera* camera = engine::Camera::Main();
    if (!point || !camera) {
        engine::Log::Warning("CameraRespawnPoint on ", gameObject().name, ": no ", point ? "main camera" : "start point");
        return;
    }
    // Only the position is taken over; the camera keeps its rotation.
    camera->transform().SetPosition(point->position());
}

void CameraRespawnPoint::Describe(engine::TypeBuilder<CameraRespawnPoint>& t) {
    t.Base<engine::Component>();
    t.Field("respawnPoints", &CameraRespawnPoint::respawnPoints);
}

}  // namespace game
