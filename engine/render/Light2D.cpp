/*
 * Registers the light's settings as fields on top of Component; the quoted names are what
 * TypeInfo::FindField matches, independently of the C++ member names.
 */
#include "engine/render/Light2D.h"

#include "engine/reflect/TypeBuilder.h"

namespace engine {

void Light2D::Describe(TypeBuilder<Light2D>& t) {
    t.Base<Component>();
    t.Field("lightType", &Light2D::lightType);
    t.Field("color", &Light2D::color);
    t.Field("intensity", &Light2D::intensity);
    t.Field("pointLightInnerRadius", &Light2D::pointLightInnerRadius);
    t.Field("pointLightOuterRadius", &Light2D::pointLightOuterRadius);
}

}  // namespace engine
