/*
 * Moves a layer by a scaled share of the main camera's movement. OnEnable finds the camera and
 * records its position as a baseline; OnAfterFrame measures from that baseline, shifts the layer,
 * then makes the current position the next baseline.
 */
#include "game/services/ParallaxLayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {

void ParallaxLayer::OnEnable() {
    engine::GameObject* camera = engine::GameObject::FindWithTag("MainCamera");
    cameraTransform = camera ? &camera->transform() : nullptr;
    // Without this, the first OnAfterFrame would measure from an old position and the layer would
    // jump.
    if (camera) previousCameraPosition = camera->transform().position();
}

void ParallaxLayer::OnAfterFrame() {
    if (!moveParallax) return;
    engine::Transform* camera = cameraTransform.get();
    if (!camera) return;
    const engine::Vector3 now = camera->position();
    const engine::Vector3 d = now - previousCameraPosition;
    const float a = moveInOppositeDirection ? -1.0f : 1.0f;
    // With speedX 0.5, a camera step of 2 in x moves the layer by 1, or by -1 when the direction
    // is reversed; z stays as it is.
    transform().SetPosition(transform().position() + engine::Vector3{a * d.x * speedX, a * d.y * speedY, 0});
    previousCameraPosition = now;
}

void ParallaxLayer::Describe(engine::TypeBuilder<ParallaxLayer>& t) {
    t.Base<engine::Component>();
    t.Field("speedX", &ParallaxLayer::speedX);
    t.Field("speedY", &ParallaxLayer::speedY);
    t.Field("moveInOppositeDirection", &ParallaxLayer::moveInOppositeDirection);
    t.Field("moveParallax", &ParallaxLayer::moveParallax);
    t.Field("cameraTransform", &ParallaxLayer::cameraTransform);
    t.Field("previousCameraPosition", &ParallaxLayer::previousCameraPosition);
}

}  // namespace game
