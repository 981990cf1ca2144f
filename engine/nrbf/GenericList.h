#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/nrbf/Result.h"
#include "engine/nrbf/TypeInfo.h"
#include "engine/nrbf/Value.h"

namespace engine::nrbf {

// The runtime's System.Collections.Generic.List<T> as it serializes: a system
// class with the members `_items` (the backing array, often longer than the
// list, the rest null or default), `_size` (the item count) and `_version`.
class GenericList {
public:
    // Base name of the list class (its argument follows in brackets).
    static constexpr std::string_view kBase = "System.Collections.Generic.List`1";

    // A list of `items`. `qualifiedElementType` is T's library-qualified name
    // (TypeNames::CoreQualified("System.String")); `element` how the backing
    // array declares its items (TypeInfo::String() for strings). The backing
    // array is exactly as long as the list.
    static Value Make(const std::string& qualifiedElementType, TypeInfo element, std::vector<Value> items);
    // A List<string> of these strings.
    static Value MakeStrings(const std::vector<std::string>& items);

    // The first `_size` items of a list instance. Fails when `list` is not a
    // List`1 instance, lacks `_items` or `_size`, or `_size` is outside the
    // backing array. A null `list` gives an empty list.
    static Result<std::vector<Value>> Items(const Value& list);
    // As `Items`, for a list whose items must all be non-null strings.
    static Result<std::vector<std::string>> Strings(const Value& list);
};

}  // namespace engine::nrbf
