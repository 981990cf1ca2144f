/*
 * Stores a material's parameters as a short list searched by name from the front. Reads leave the
 * list alone, while SetFloat goes through FloatAddress, which adds a missing name.
 */
#include "engine/render/Material.h"

#include "engine/reflect/TypeBuilder.h"

namespace engine {

void MaterialFloat::Describe(TypeBuilder<MaterialFloat>& t) {
    t.Field("name", &MaterialFloat::name);
    t.Field("value", &MaterialFloat::value);
}

void Material::Describe(TypeBuilder<Material>& t) {
    t.Base<Asset>();
    t.Field("floats", &Material::floats);
}

const MaterialFloat* FindMaterialFloat(const std::vector<MaterialFloat>& list, std::string_view name) {
    for (const MaterialFloat& f : list)
        if (f.name == name) return &f;
    return nullptr;
}

MaterialFloat* FindMaterialFloat(std::vector<MaterialFloat>& list, std::string_view name) {
    for (MaterialFloat& f : list)
        if (f.name == name) return &f;
    return nullptr;
}

bool Material::HasProperty(std::string_view name) const { return FindMaterialFloat(floats, name) != nullptr; }

// A missing float and a stored 0 look the same here; HasProperty tells them apart.
float Material::GetFloat(std::string_view name) const {
    const MaterialFloat* f = FindMaterialFloat(floats, name);
    return f ? f->value : 0.0f;
}

void Material::SetFloat(std::string_view name, float value) { *FloatAddress(name) = value; }

float* Material::FloatAddress(std::string_view name) {
    if (MaterialFloat* f = FindMaterialFloat(floats, name)) return &f->value;
    // Growing the vector can move its elements, so addresses handed out earlier must be fetched
    // again after a new name is added.
    floats.push_back(MaterialFloat{std::string(name), 0});
    return &floats.back().value;
}

}  // namespace engine
