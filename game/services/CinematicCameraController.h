#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

// A cutscene camera that eases toward its target after all per-frame work.
class CinematicCameraController : public engine::Component {
public:
    // The camera moved and the transform it follows.
    engine::Ref<engine::Transform> camera;
    engine::Ref<engine::Transform> target;
    // Added to the target's position; x and y are used (world units).
    engine::Vector3 offset;
    // Fraction of the remaining distance covered per frame, clamped to 0..1.
    float smoothSpeed = 0;
    // Follows the target's height too; off keeps the camera's y.
    bool followY = true;

    // Moves the camera part of the way to target + offset, at z -10.
    void FollowTarget();

    void OnAfterFrame() override;

    static void Describe(engine::TypeBuilder<CinematicCameraController>& t);
};

}  // namespace game
