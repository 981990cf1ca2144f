#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class MiniGameObstacleManager;

// One obstacle of the mini game: moves left until it reaches the exit at
// the left edge (tagged "ExitPoint"), then goes back to the pool.
class MiniGameObstacleMovement : public engine::Component {
public:
    // World units per second, to the left.
    float speed = 0;

    void OnFrame() override;
    void OnCollisionEnter(engine::Collision& collision) override;

    static void Describe(engine::TypeBuilder<MiniGameObstacleMovement>& t);

private:
    // The scene's obstacle manager, found on first use.
    engine::Ref<MiniGameObstacleManager> manager_;
};

}  // namespace game
