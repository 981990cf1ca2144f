/*
 * Casts lineNumber rays per frame, turning one direction vector by a fixed step between casts, and
 * logs each collider hit, so an object crossed by several rays is logged several times.
 */
#include "game/world/SpotlightColliderTest.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics2D.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {

void SpotlightColliderTest::OnFrame() {
    // Also keeps the division below from dividing by zero.
    if (lineNumber <= 0) return;
    const engine::Vector3 origin = transform().position();
    // Both operands are ints, so the remainder is dropped before the cast. The defaults give 30 /
    // 10 = 3 degrees, turning the direction from 37 to 64 over ten rays.
    const float step = static_cast<float>(currentDegree / lineNumber);
    engine::Vector3 direction = engine::Quaternion::EulerZ(-Zrot) * (engine::Vector3(1, 0, 0) * radius);
    for (int i = 0; i < lineNumber; ++i) {
        const engine::Vector3 ray = direction - origin;
        for (const engine::RaycastHit2D& hit :
             engine::Physics2D::RaycastAll({origin.x, origin.y}, {ray.x, ray.y},
                                           std::numeric_limits<float>::infinity(), layer))
            if (hit.collider) engine::Log::Info(hit.collider->gameObject().name);
        direction = engine::Quaternion::EulerZ(-step) * direction;
    }
}

void SpotlightColliderTest::Describe(engine::TypeBuilder<SpotlightColliderTest>& t) {
    using C = SpotlightColliderTest;
    t.Base<engine::Component>();
    t.Field("layer", &C::layer);
    t.Field("Zrot", &C::Zrot);
    t.Field("lineNumber", &C::lineNumber);
    t.Field("currentDegree", &C::currentDegree);
    t.Field("radius", &C::radius);
}

}  // namespace game
