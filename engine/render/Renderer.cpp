/*
 * Resolves float parameters by name, looking in the renderer's own list before its material.
 * Writes go through FloatAddress, which creates an own entry when there is none.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"

namespace engine {

void Renderer::Describe(TypeBuilder<Renderer>& t) {
    t.Base<Component>();
    t.Field("material", &Renderer::material);
    t.Field("materialFloats", &Renderer::materialFloats);
    t.Field("sortingLayer", &Renderer::sortingLayer);
    t.Field("sortingOrder", &Renderer::sortingOrder);
}

float Renderer::GetFloat(std::string_view name) const {
    if (const MaterialFloat* own = FindMaterialFloat(materialFloats, name)) return own->value;
    return material ? material->GetFloat(name) : 0.0f;
}

bool Renderer::HasFloat(std::string_view name) const {
    return FindMaterialFloat(materialFloats, name) || (material && material->HasProperty(name));
}

void Renderer::SetFloat(std::string_view name, float value) { *FloatAddress(name) = value; }

float* Renderer::FloatAddress(std::string_view name) {
    if (MaterialFloat* own = FindMaterialFloat(materialFloats, name)) return &own->value;
    // Starting from the material's value keeps GetFloat's result unchanged until someone writes.
    // Adding may move the vector's storage, which invalidates addresses handed out before.
    materialFloats.push_back(MaterialFloat{std::string(name), material ? material->GetFloat(name) : 0.0f});
    return &materialFloats.back().value;
}

float Renderer::fadeMultiplier() const {
    // HasFloat is asked first because GetFloat gives 0 for a missing name, which would read as
    // fully faded.
    return HasFloat("_fade") ? std::clamp(GetFloat("_fade"), 0.0f, 1.0f) : 1.0f;
}

}  // namespace engine
