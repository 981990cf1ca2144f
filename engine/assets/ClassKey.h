#pragma once

#include <nlohmann/json.hpp>

namespace engine {

// The key that names the class of an authored asset or component: "type",
// or "$type" for a class that has a field of its own called "type"
// (catalogue entries, sequence steps).
inline const char* ClassKey(const nlohmann::json& j) {
    return j.is_object() && j.contains("$type") ? "$type" : "type";
}

}  // namespace engine
