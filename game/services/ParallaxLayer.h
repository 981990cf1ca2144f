#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

// A background layer that follows a fraction of the main camera's movement.
class ParallaxLayer : public engine::Component {
public:
    // Fractions of the camera's x and y movement that the layer follows.
    float speedX = 0;
    float speedY = 0;
    // Moves against the camera instead of with it.
    bool moveInOppositeDirection = false;
    // Off holds the layer still.
    bool moveParallax = true;
    // The camera's transform (the object tagged "MainCamera"), taken when enabled.
    engine::Ref<engine::Transform> cameraTransform;
    // The camera's position after the last move, in world units.
    engine::Vector3 previousCameraPosition;

    void OnEnable() override;
    // Moves the layer by its share of the camera's movement since the last frame.
    void OnAfterFrame() override;

    static void Describe(engine::TypeBuilder<ParallaxLayer>& t);
};

}  // namespace game
