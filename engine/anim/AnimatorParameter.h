#pragma once

#include <string>

namespace engine {

// The kinds of an animator parameter, authored as "float", "int", "bool"
// and "trigger".
enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

// The authored name of a parameter kind ("float", "int", "bool", "trigger").
const char* ParameterTypeName(AnimatorControllerParameterType type);

// A parameter declared by a controller: its exact authored name, its kind
// and its default value (the field matching the kind is the one used).
struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    // Default of a float parameter.
    float defaultFloat = 0;
    // Default of an int parameter.
    int defaultInt = 0;
    // Default of a bool parameter (triggers always start unset).
    bool defaultBool = false;
};

}  // namespace engine
