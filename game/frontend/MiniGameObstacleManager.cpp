/*
 * Circulates a fixed set of obstacles between a waiting list and a working list. OnFrame advances
 * two timers: one makes Spawn take the front of the pool, the other may call SpeedUp. An
 * obstacle's movement component hands it back through GoBackToPool, which appends it at the end,
 * so obstacles are reused in the order they return.
 */
#include "game/frontend/MiniGameObstacleManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/frontend/MiniGameObstacleMovement.h"
#include "game/frontend/MiniGameParallax.h"

namespace game {

void MiniGameObstacleManager::OnFrame() {
    const float dt = engine::Time::deltaTime();
    // The frame is clamped to a third of a second and gaps are at least a
    // second, so one spawn per frame is enough.
    timer += dt;
    if (timer >= timeBetweenSpawn) {
        Spawn();
        // Take off the gap just waited before drawing the next one: a timer of 1.53 against a gap
        // of 1.5 carries 0.03 over. Drawn first, the new gap would be subtracted instead.
        timer -= timeBetweenSpawn;
        timeBetweenSpawn = engine::Random::RangeF(kShortestGap, kLongestGap);
    }
    speedUpTimer += dt;
    if (speedUpTimer >= speedUpPeriod) {
        if (engine::Random::value() <= speedUpChance) SpeedUp();
        // With a period of zero the subtraction would remove nothing and the timer would grow
        // without end, so it is reset and a draw happens each frame.
        speedUpTimer = speedUpPeriod > 0 ? speedUpTimer - speedUpPeriod : 0;
    }
}

void MiniGameObstacleManager::Spawn() {
    // An empty pool sends nothing this time; the next gap is drawn all the same.
    std::erase_if(obstaclePool, [](const engine::Ref<engine::GameObject>& o) { return !o; });
    if (obstaclePool.empty()) return;
    engine::GameObject* obstacle = obstaclePool.front().get();
    obstaclePool.erase(obstaclePool.begin());
    // Placed before it is activated, so it does not come alive at the spot where it last left
    // play.
    if (engine::Transform* at = spawnPoint.get()) obstacle->transform().SetPosition(at->position());
    else engine::Log::Warning(gameObject().name, ": no spawn point; the obstacle starts where it was");
    obstacle->SetActive(true);
    workingObstacles.push_back(obstacle);
}

void MiniGameObstacleManager::SpeedUp() {
    // Waiting obstacles are raised too; otherwise one leaving the pool later would be slower than
    // those already moving. Empty refs and objects without the movement component are skipped.
    auto faster = [this](const std::vector<engine::Ref<engine::GameObject>>& obstacles) {
        for (const engine::Ref<engine::GameObject>& o : obstacles)
            if (o)
                if (auto* movement = o->GetComponent<MiniGameObstacleMovement>()) movement->speed += speedUp;
    };
    faster(obstaclePool);
    faster(workingObstacles);
    if (MiniGameParallax* ground = groundParallax.get()) ground->speed += speedUp;
}

void MiniGameObstacleManager::GoBackToPool(engine::Ref<engine::GameObject> obstacle) {
    engine::GameObject* object = obstacle.get();
    if (!object) return;
    // The parameter is a copy, so it stays usable after the list's own entry is erased. An
    // obstacle that was not in the working list is still pooled and hidden.
    std::erase(workingObstacles, obstacle);
    // Taken from the pool twice, one obstacle would have to be in two places.
    if (std::find(obstaclePool.begin(), obstaclePool.end(), obstacle) == obstaclePool.end())
        obstaclePool.push_back(obstacle);
    object->SetActive(false);
}

void MiniGameObstacleManager::Describe(engine::TypeBuilder<MiniGameObstacleManager>& t) {
    using M = MiniGameObstacleManager;
    t.Base<engine::Component>();
    t.Field("obstaclePool", &M::obstaclePool);
    t.Field("workingObstacles", &M::workingObstacles);
    t.Field("spawnPoint", &M::spawnPoint);
    t.Field("timeBetweenSpawn", &M::timeBetweenSpawn);
    t.Field("speedUpChance", &M::speedUpChance);
    t.Field("speedUp", &M::speedUp);
    t.Field("speedUpPeriod", &M::speedUpPeriod);
    t.Field("groundParallax", &M::groundParallax);
    t.Field("timer", &M::timer);
    t.Field("speedUpTimer", &M::speedUpTimer);
    t.Method("GoBackToPool", &M::GoBackToPool);
}

}  // namespace game
