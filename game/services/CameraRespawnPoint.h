#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

// The camera's start point after a door: when the game state asks for it,
// the main camera is put at one of the authored points as the scene starts.
class CameraRespawnPoint : public engine::Component {
public:
    // The start points, indexed by GameData.CameraRespawnPoint.
    std::vector<engine::Ref<engine::Transform>> respawnPoints;

    // With GameData.hasCameraRespawnPoint set, moves the main camera to
    // respawnPoints[GameData.CameraRespawnPoint], or to point 0 when that
    // index is outside the list.
    void OnCreated() override;

    static void Describe(engine::TypeBuilder<CameraRespawnPoint>& t);
};

}  // namespace game
