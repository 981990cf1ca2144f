/*
 * Places the played character when the scene's component is enabled. A pending elevator ride comes
 * first and takes over completely; otherwise the saved index picks a spawn point, the hero or else
 * the companion is moved there, and the camera is snapped last. All the saved state comes from
 * GameData, and only a ride that finds no elevator changes it here.
 */
#include "game/player/RespawnPoints.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameData.h"
#include "game/player/CameraController.h"
#include "game/player/ElevatorLoadLevel.h"
#include "game/player/IPlayableCompanion.h"
#include "game/player/PlayerController.h"

namespace game {

// With 3 points, a saved 2 gives 2, while 3 or -1 gives 0.
int RespawnPoints::SpawnIndexFor(int savedIndex, int count) {
    if (count <= 0) return -1;
    // A save may carry any number, negative ones included.
    return savedIndex >= 0 && savedIndex < count ? savedIndex : 0;
}

void RespawnPoints::OnEnable() {
    playerController = engine::FindFirst<PlayerController>();
    IPlayableCompanion* companion = engine::FindFirst<IPlayableCompanion>();
    // The companion is found through its interface, but the reference holds a Component, hence the
    // cross-cast; a null companion stays null.
    npc = dynamic_cast<engine::Component*>(companion);
    GameData* data = GameData::GetInstance();
    const int saved = data->RespawnPoint;
    const bool faceRight = data->FaceRight;

    if (data->elevator.hasElevatorLoadLevel) {
        if (auto* elevator = engine::FindFirst<ElevatorLoadLevel>()) {
            // The early return leaves both the placing and the camera snap below undone for this
            // arrival.
            elevator->ElevatorArrive();
            return;
        }
        // A ride saved into a scene that has no elevator would keep the hero
        // held and the screen modal for good: the ride ends here instead.
        engine::Log::Warning(gameObject().name,
                             ": an elevator ride arrives in a scene without an elevator; the hero is placed as usual");
        data->elevator.hasElevatorLoadLevel = false;
        if (engine::GameObject* sound = engine::GameObject::Find(ElevatorLoadLevel::kRideSoundName)) engine::Destroy(sound);
    }

    PlayerController* hero = playerController.get();
    // The size test must come first, as the flag list may have fewer than 51 entries; a short list
    // counts as the flag being unset.
    if (data->steps.size() > static_cast<std::size_t>(kPlaceAtRespawnStep) && data->steps[kPlaceAtRespawnStep]) {
        const int index = SpawnIndexFor(saved, static_cast<int>(spawnPoints.size()));
        engine::Transform* point = index >= 0 ? spawnPoints[static_cast<std::size_t>(index)].get() : nullptr;
        if (!point) {
            engine::Log::Warning(gameObject().name, ": no spawn point ", index, " (", spawnPoints.size(),
                                 " listed); nobody is moved");
        } else if (hero) {
            hero->SetPosition(point, faceRight);
        } else if (companion) {
            companion->SetPosition(point, faceRight);
        }
    }

    // Comes after the move so that the camera snaps to the new position; it runs even when the
    // step flag kept everyone in place.
    if (CameraController* camera = engine::FindFirst<CameraController>()) {
        if (hero) camera->CameraFollowUnDamped();
        else if (companion) camera->CameraFollowUnDampedNPC();
    }
}

void RespawnPoints::Describe(engine::TypeBuilder<RespawnPoints>& t) {
    t.Base<engine::Component>();
    t.Field("spawnPoints", &RespawnPoints::spawnPoints);
    t.Field("playerController", &RespawnPoints::playerController);
    t.Field("npc", &RespawnPoints::npc);
}

}  // namespace game
