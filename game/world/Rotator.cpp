/*
 * Speeds a part up by its acceleration each frame, caps the speed and turns the part by that speed
 * times the frame time.
 */
#include "game/world/Rotator.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {

void Rotator::OnFrame() {
    const float dt = engine::Time::deltaTime();
    // The cap comes after the step: 99.9 with acceleration 10 and dt 0.02 gives 100.1, cut to a
    // top speed of 100.
    currentAngularVelocity = std::min(currentAngularVelocity + angularAcceleration * dt, maxAngularVelocity);
    transform().Rotate(currentAngularVelocity * dt);
}

void Rotator::Describe(engine::TypeBuilder<Rotator>& t) {
    t.Base<engine::Component>();
    t.Field("maxAngularVelocity", &Rotator::maxAngularVelocity);
    t.Field("angularAcceleration", &Rotator::angularAcceleration);
    t.Field("currentAngularVelocity", &Rotator::currentAngularVelocity);
}

}  // namespace game
