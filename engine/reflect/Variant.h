#pragma once

#include <string>
#include <variant>

#include "engine/core/Object.h"

namespace engine {

// The kinds of argument a by-name method call can carry.
enum class ArgKind { None, Bool, Int, Float, String, Object, Asset };

// A link argument: a scene object or component, by id.
struct ObjectArg {
    ObjectId id;
    bool operator==(const ObjectArg&) const = default;
};
// An asset argument.
struct AssetArg {
    Object* asset = nullptr;
    bool operator==(const AssetArg&) const = default;
};

// The argument of a by-name call: nothing, or one value of an ArgKind.
using Variant = std::variant<std::monostate, bool, int, float, std::string, ObjectArg, AssetArg>;

inline ArgKind KindOf(const Variant& v) { return static_cast<ArgKind>(v.index()); }
const char* ArgKindName(ArgKind kind);

}  // namespace engine
