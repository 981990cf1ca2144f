#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

// The mini game's camera: at each physics step it moves its x and z a
// fraction of the way toward the runner plus an offset; its height stays.
class MiniGameCameraFollow : public engine::Component {
public:
    engine::Ref<engine::Transform> target;
    engine::Vector3 offset;
    // The fraction of the way moved per physics step, 0..1.
    float smoothSpeed = 0.125f;

    void OnFixedStep() override;

    static void Describe(engine::TypeBuilder<MiniGameCameraFollow>& t);
};

}  // namespace game
