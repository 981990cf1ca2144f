/*
 * Wraps a scrolling tile back to the right once its x reaches a limit.
 */
#include "game/frontend/MiniGameParallaxChangePlace.h"

#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {

void MiniGameParallaxChangePlace::OnFrame() {
    engine::Transform& t = transform();
    engine::Vector3 at = t.position();
    if (at.x > xValue) return;
    // Shifting by a fixed distance keeps the overshoot: with xValue -20, a tile at -20.3 lands at
    // 39.7, not 40.
    at.x -= 3 * xValue;
    t.SetPosition(at);
}

void MiniGameParallaxChangePlace::Describe(engine::TypeBuilder<MiniGameParallaxChangePlace>& t) {
    t.Base<engine::Component>();
    t.Field("xValue", &MiniGameParallaxChangePlace::xValue);
}

}  // namespace game
