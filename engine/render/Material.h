#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {

template <class T> class TypeBuilder;

// One named float of a material ("_fade").
struct MaterialFloat {
    std::string name;
    // The value, in whatever unit the parameter means.
    float value = 0;

    static void Describe(TypeBuilder<MaterialFloat>& t);
};

// A set of named float parameters shared by the renderers that use it.
// The renderer reads "_fade" as a multiplier of the drawn alpha (0 hides,
// 1 shows); other names are kept for game code and animation.
class Material : public Asset {
public:
    // The parameters, each name once.
    std::vector<MaterialFloat> floats;

    // Whether the material has a float of that name.
    bool HasProperty(std::string_view name) const;
    // The value, or 0 when the material has no such float.
    float GetFloat(std::string_view name) const;
    // Sets the value, adding the float when it is new.
    void SetFloat(std::string_view name, float value);
    // The value's address for animation curves; valid until a float is added.
    float* FloatAddress(std::string_view name);

    static void Describe(TypeBuilder<Material>& t);
};

// Finds a float in a list by name; null when absent.
const MaterialFloat* FindMaterialFloat(const std::vector<MaterialFloat>& list, std::string_view name);
MaterialFloat* FindMaterialFloat(std::vector<MaterialFloat>& list, std::string_view name);

}  // namespace engine
