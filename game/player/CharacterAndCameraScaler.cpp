/*
 * Gives the hero and the main camera special sizes once, at creation, if the scene name, the
 * camera start flag and the respawn point all match; otherwise both keep the sizes they have.
 */
#include "game/player/CharacterAndCameraScaler.h"

#include "engine/assets/SceneSystem.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "game/core/GameData.h"
#include "game/player/PlayerController.h"

namespace game {

void CharacterAndCameraScaler::OnCreated() {
    // An authored transform wins over the lookup. This runs ahead of the scene check, so player is
    // filled in even where nothing is scaled.
    if (!player)
        if (PlayerController* hero = engine::FindFirst<PlayerController>()) player = &hero->transform();
    const GameData& data = *GameData::GetInstance();
    if (engine::SceneManager::GetActiveScene().name != kSceneName || !data.hasCameraRespawnPoint ||
        data.RespawnPoint != kRespawnPoint)
        return;
    // The two sizes are applied independently: a missing hero does not stop the camera from being
    // set.
    if (engine::Transform* hero = player.get()) hero->SetLocalScale(characterScale);
    if (engine::Camera* camera = engine::Camera::Main()) camera->orthographicSize = cameraSize;
}

void CharacterAndCameraScaler::Describe(engine::TypeBuilder<CharacterAndCameraScaler>& t) {
    t.Base<engine::Component>();
    using C = CharacterAndCameraScaler;
    t.Field("characterScale", &C::characterScale);
    t.Field("cameraSize", &C::cameraSize);
    t.Field("player", &C::player);
}

}  // namespace game
