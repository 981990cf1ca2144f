/*
 * Shifts an object left by speed times frame time, so the distance per second does not depend on
 * frame rate: speed 6 over a 0.02 s frame moves 0.12 units.
 */
#include "game/frontend/MiniGameParallax.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {

void MiniGameParallax::MoveLeft(engine::Transform& t, float speed) {
    engine::Vector3 at = t.position();
    at.x -= speed * engine::Time::deltaTime();
    t.SetPosition(at);
}

void MiniGameParallax::OnFrame() { MoveLeft(transform(), speed); }

void MiniGameParallax::Describe(engine::TypeBuilder<MiniGameParallax>& t) {
    t.Base<engine::Component>();
    t.Field("speed", &MiniGameParallax::speed);
}

}  // namespace game
