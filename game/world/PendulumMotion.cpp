/*
 * Swings an object by stepping the pendulum equation each frame, and kills the hero on touch.
 * OnCreated sets the start angle at rest; OnFrame then moves angularVelocity and currentAngle on
 * by one step and writes the rotation. Touches are handled apart from the swing, through
 * isKillingPlayer.
 */
#include "game/world/PendulumMotion.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/player/PlayerController.h"
#include "game/player/ZedidDeathController.h"

namespace game {

void PendulumMotion::OnCreated() {
    currentAngle = angle;
    transform().SetRotation(engine::Quaternion::EulerZ(currentAngle));
    angularVelocity = 0;
}

void PendulumMotion::OnFrame() { Swing(); }

// Velocity first, then angle: this order keeps the swing's height over time.
void PendulumMotion::Swing() {
    // Zero would divide by zero, and a negative length would push the pendulum away from the
    // bottom, so it stands still instead.
    if (length <= 0) {
        warnings_.Warn("length", "PendulumMotion on ", gameObject().name, ": length must be above 0");
        return;
    }
    const float dt = engine::Time::deltaTime();
    // The angle is kept in degrees and the velocity in radians, hence the two factors. At 30
    // degrees with gravity 9.81, length 1 and dt 0.02, a pendulum at rest gains -0.0981 of
    // velocity and turns by about -0.112 degrees.
    angularVelocity += dt * (gravity / length) * std::sin(-currentAngle * 0.017453292f);
    currentAngle += angularVelocity * dt * 57.29578f;
    transform().SetRotation(engine::Quaternion::EulerZ(currentAngle));
}

void PendulumMotion::OnTriggerEnter(engine::Collider& other) {
    auto* hero = other.gameObject().GetComponent<PlayerController>();
    if (hero && !isKillingPlayer) KillPlayer(*hero);
}

void PendulumMotion::KillPlayer(PlayerController& hero) {
    // Set before the lookup, so a touch by a hero without the death component also uses up the one
    // kill.
    isKillingPlayer = true;
    if (auto* death = hero.gameObject().GetComponent<ZedidDeathController>()) death->Die();
    else warnings_.Warn("death", "PendulumMotion on ", gameObject().name, ": the hero has no ZedidDeathController");
}

void PendulumMotion::Describe(engine::TypeBuilder<PendulumMotion>& t) {
    using C = PendulumMotion;
    t.Base<engine::Component>();
    t.Field("angle", &C::angle);
    t.Field("length", &C::length);
    t.Field("gravity", &C::gravity);
    t.Field("currentAngle", &C::currentAngle);
    t.Field("angularVelocity", &C::angularVelocity);
    t.Field("isKillingPlayer", &C::isKillingPlayer);
}

}  // namespace game
