#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class PlayerController;

// Puts the hero, or the played companion, at the saved respawn point with
// the saved facing when the scene starts (step flag 50 gates it), or lets
// an arriving elevator place him; then snaps the follow camera onto him.
class RespawnPoints : public engine::Component {
public:
    // Step flag that allows placing the hero at the saved respawn point.
    static constexpr int kPlaceAtRespawnStep = 50;

    // The scene's spawn points; GameData.RespawnPoint indexes them.
    std::vector<engine::Ref<engine::Transform>> spawnPoints;
    // The hero and the companion's controller, found when enabled.
    engine::Ref<PlayerController> playerController;
    engine::Ref<engine::Component> npc;

    // Acts each time it is enabled (at scene start: as the scene loads).
    void OnEnable() override;

    // The spawn point to use for a saved index: an index outside the list
    // means point 0; -1 when the list is empty.
    static int SpawnIndexFor(int savedIndex, int count);

    static void Describe(engine::TypeBuilder<RespawnPoints>& t);
};

}  // namespace game
