/*
 * Flies straight once given a direction, and destroys its object after its lifetime or on touching
 * a collider.
 */
#include "game/combat/Bullet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {
namespace {

constexpr float kRadius = 0.1f;
constexpr float kLifeSeconds = 1;

}  // namespace

void Bullet::SetDirection(engine::Vector3 value) {
    // Unit length leaves the pace to `speed` alone: (3, 4, 0) becomes (0.6, 0.8, 0).
    direction = value.normalized();
    hasDirection = true;
}

void Bullet::OnFrame() {
    if (!hasDirection) return;
    transform().SetPosition(transform().position() + direction * (speed * engine::Time::deltaTime()));
    age_ += engine::Time::deltaTime();
    // The overlap is tested after the move, at the new position; the path between two frames is
    // not swept.
    if (age_ >= kLifeSeconds || engine::Physics2D::OverlapCircle(transform().position(), kRadius))
        engine::Destroy(&gameObject());
}

void Bullet::Describe(engine::TypeBuilder<Bullet>& t) {
    t.Base<engine::Component>();
    t.Field("speed", &Bullet::speed);
    t.Field("direction", &Bullet::direction);
    t.Field("hasDirection", &Bullet::hasDirection);
}

}  // namespace game
