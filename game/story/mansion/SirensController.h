#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Light2D;
class SpriteRenderer;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

// A rotating siren light: while `start` (authored or animated) is set, its
// light and sprite are on and it turns about its own z.
class SirensController : public engine::Component {
public:
    bool start = false;
    // Degrees per second.
    float rotationSpeed = 0;
    // Fetched when created: the first 2D light on the object or its
    // children, and the object's own sprite renderer.
    engine::Ref<engine::Light2D> sirenLight;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;

    void OnCreated() override;
    void OnFrame() override;

    static void Describe(engine::TypeBuilder<SirensController>& t);
};

}  // namespace game
