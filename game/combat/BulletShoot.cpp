/*
 * On a primary press, moves its object one frame's step toward the target, then casts a ray from
 * where that step began and logs the name of the object hit.
 */
#include "game/combat/BulletShoot.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics2D.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {

void BulletShoot::OnFrame() {
    if (!engine::Input::ButtonPressed(0)) return;
    const engine::Vector3 at = transform().position();
    const engine::Vector3 toward = target - at;
    const float left = toward.magnitude();
    if (left <= 0) return;
    const engine::Vector3 direction = toward * (1 / left);
    // Capped at the distance left, so the object lands on the target instead of passing it: 0.1
    // units away at speed 10 and a 0.02 s frame, it moves 0.1, not 0.2.
    const float step = std::min(left, speed * engine::Time::deltaTime());
    transform().SetPosition(at + direction * step);
    if (engine::RaycastHit2D hit = engine::Physics2D::Raycast(at, direction, rayLength))
        engine::Log::Debug(hit.collider->gameObject().name);
}

void BulletShoot::Describe(engine::TypeBuilder<BulletShoot>& t) {
    t.Base<engine::Component>();
    t.Field("target", &BulletShoot::target);
    t.Field("speed", &BulletShoot::speed);
    t.Field("rayLength", &BulletShoot::rayLength);
}

}  // namespace game
