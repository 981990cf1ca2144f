/*
 * Moves an obstacle left at its own speed, which the obstacle manager raises during play, and
 * returns it to that manager's pool when it hits the exit.
 */
#include "game/frontend/MiniGameObstacleMovement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "engine/physics/Collision.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/frontend/MiniGameObstacleManager.h"
#include "game/frontend/MiniGameParallax.h"

namespace game {

void MiniGameObstacleMovement::OnFrame() { MiniGameParallax::MoveLeft(transform(), speed); }

void MiniGameObstacleMovement::OnCollisionEnter(engine::Collision& collision) {
    if (!collision.gameObject().CompareTag("ExitPoint")) return;
    // The search runs only while the ref is empty, so later exits reuse the manager found. Without
    // one, the obstacle stays active and keeps moving.
    if (!manager_) manager_ = engine::FindFirst<MiniGameObstacleManager>();
    if (MiniGameObstacleManager* manager = manager_.get()) manager->GoBackToPool(&gameObject());
    else engine::Log::Warning(gameObject().name, ": no obstacle manager to return to");
}

void MiniGameObstacleMovement::Describe(engine::TypeBuilder<MiniGameObstacleMovement>& t) {
    t.Base<engine::Component>();
    t.Field("speed", &MiniGameObstacleMovement::speed);
}

}  // namespace game
