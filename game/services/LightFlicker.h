#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Light2D;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

// A flickering 2D light: each frame its intensity wanders between
// baseIntensity - flickerIntensity and baseIntensity by gradient noise.
class LightFlicker : public engine::Component {
public:
    // Off leaves the light as it is.
    bool flicker = true;
    // How far below its base the intensity may dip.
    float flickerIntensity = 0.5f;
    // The light's intensity when the component is created.
    float baseIntensity = 0;
    // The light on this object.
    engine::Ref<engine::Light2D> lightComp;

    void OnCreated() override;
    void OnFrame() override;

    static void Describe(engine::TypeBuilder<LightFlicker>& t);
};

}  // namespace game
