/*
 * Exact, case-sensitive name lookups by linear scan over a controller's parameters and states,
 * plus parameter kinds as text.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/reflect/TypeBuilder.h"

namespace engine {

const char* ParameterTypeName(AnimatorControllerParameterType type) {
    switch (type) {
        case AnimatorControllerParameterType::Float: return "float";
        case AnimatorControllerParameterType::Int: return "int";
        case AnimatorControllerParameterType::Bool: return "bool";
        case AnimatorControllerParameterType::Trigger: return "trigger";
    }
    // Reached only by a value outside the four enumerators, since each of those returns above.
    return "?";
}

void AnimatorController::Describe(TypeBuilder<AnimatorController>& t) { t.Base<Asset>(); }

int AnimatorController::FindParameter(std::string_view name) const {
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return static_cast<int>(i);
    // The reader also takes -1 as proof that a name is still free, checking before it appends the
    // new parameter.
    return -1;
}

int AnimatorController::FindState(std::string_view name) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace engine
