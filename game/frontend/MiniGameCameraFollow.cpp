/*
 * Eases its object across x and z toward a target plus offset, once per physics step; a step made
 * without a target changes nothing.
 */
#include "game/frontend/MiniGameCameraFollow.h"

#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {

void MiniGameCameraFollow::OnFixedStep() {
    engine::Transform* followed = target.get();
    if (!followed) return;
    const engine::Vector3 wanted = followed->position() + offset;
    const float k = engine::Mathf::Clamp01(smoothSpeed);
    engine::Transform& t = transform();
    const engine::Vector3 at = t.position();
    // Each step closes a fixed share of the gap: with k 0.125, a gap of 8 units shrinks by 1, then
    // by 0.875. The y part of offset has no effect.
    t.SetPosition({at.x + (wanted.x - at.x) * k, at.y, at.z + (wanted.z - at.z) * k});
}

void MiniGameCameraFollow::Describe(engine::TypeBuilder<MiniGameCameraFollow>& t) {
    using C = MiniGameCameraFollow;
    t.Base<engine::Component>();
    t.Field("target", &C::target);
    t.Field("offset", &C::offset);
    t.Field("smoothSpeed", &C::smoothSpeed);
}

}  // namespace game
