#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

// Keeps the balance scale's pan handles hanging level while the beam leans.
// A handle is turned by minus the z component of the beam's rotation
// quaternion, read as degrees: a value within one degree of level, which is
// how the scale has always hung.
class ScaleRiddleController : public engine::Component {
public:
    // The beam.
    engine::Ref<engine::Transform> top;
    engine::Ref<engine::Transform> leftHandle;
    engine::Ref<engine::Transform> rightHandle;
    // Optional copies drawn behind; they take their handle's rotation.
    engine::Ref<engine::Transform> leftHandleBack;
    engine::Ref<engine::Transform> rightHandleBack;

    void OnFrame() override;

    static void Describe(engine::TypeBuilder<ScaleRiddleController>& t);
};

}  // namespace game
