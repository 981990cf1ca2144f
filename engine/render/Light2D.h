#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {

enum class Light2DType {
    // Lights everything in view evenly (the scene's ambient level).
    Global = 0,
    // Lights a disc around the object.
    Point = 1,
};

// A 2D light. Once any light is on in a camera's view, world sprites and
// lines show their colour times the light that falls on them (the sum of
// the global lights plus the point lights around them); without any light
// on they show unlit. The background and the UI are never lit.
class Light2D : public Component {
public:
    Light2DType lightType = Light2DType::Point;
    // The light's colour (its alpha is not used).
    Color color = Color::white();
    // Multiplies the colour; 0 adds no light.
    float intensity = 1;
    // World units: full light inside the inner radius, none beyond the outer.
    float pointLightInnerRadius = 0;
    float pointLightOuterRadius = 1;

    static void Describe(TypeBuilder<Light2D>& t);
};

}  // namespace engine
