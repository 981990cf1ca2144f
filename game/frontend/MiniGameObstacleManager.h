#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class MiniGameParallax;

// Sends the mini game's obstacles from a pool, one after a random gap, and
// now and then makes obstacles and ground faster.
//
// Both timers keep the time that ran past their mark, so spawns and
// speed-ups come at the same moments of game time at every frame rate.
class MiniGameObstacleManager : public engine::Component {
public:
    // The obstacles waiting (hidden), and the ones on their way, in order.
    std::vector<engine::Ref<engine::GameObject>> obstaclePool;
    std::vector<engine::Ref<engine::GameObject>> workingObstacles;
    // Where an obstacle starts.
    engine::Ref<engine::Transform> spawnPoint;
    // Seconds to the next obstacle; authored for the first, then drawn in
    // [kShortestGap, kLongestGap].
    float timeBetweenSpawn = 1;
    // Chance 0..1 that a speed-up period ends in a speed-up.
    float speedUpChance = 0;
    // Speed added to every obstacle and to the ground, world units per second.
    float speedUp = 0;
    // Seconds between speed-up draws.
    float speedUpPeriod = 1;
    // The ground's scrolling.
    engine::Ref<MiniGameParallax> groundParallax;
    // Seconds since the last spawn and since the last speed-up draw.
    float timer = 0;
    float speedUpTimer = 0;

    static constexpr float kShortestGap = 1;
    static constexpr float kLongestGap = 2;

    void OnFrame() override;
    // Puts an obstacle back into the pool, off the way, and hides it.
    void GoBackToPool(engine::Ref<engine::GameObject> obstacle);

    static void Describe(engine::TypeBuilder<MiniGameObstacleManager>& t);

private:
    void Spawn();
    void SpeedUp();
};

}  // namespace game
