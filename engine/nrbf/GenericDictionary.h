#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/nrbf/Result.h"
#include "engine/nrbf/TypeInfo.h"
#include "engine/nrbf/Value.h"

namespace engine::nrbf {

// One entry of a dictionary: key, then value.
using Pair = std::pair<Value, Value>;

// The runtime's System.Collections.Generic.Dictionary<K,V> as it serializes:
// a system class with "Version", "Comparer" (the equality comparer object),
// "HashSize" (its bucket count; 0 for a dictionary that never had an entry)
// and, unless HashSize is 0, "KeyValuePairs": an array of KeyValuePair<K,V>
// value types with the members "key" and "value".
class GenericDictionary {
public:
    // Base names of the dictionary, its pair and its comparer classes.
    static constexpr std::string_view kBase = "System.Collections.Generic.Dictionary`2";
    static constexpr std::string_view kPairBase = "System.Collections.Generic.KeyValuePair`2";
    static constexpr std::string_view kComparerBase = "System.Collections.Generic.GenericEqualityComparer`1";

    // A dictionary of `pairs`, in their order. The qualified names are K's and
    // V's library-qualified type names; `key` and `value` how the pair record
    // declares them. A key given twice keeps its first position and takes the
    // later value, as assigning through the indexer does.
    static Value Make(const std::string& qualifiedKeyType, TypeInfo key, const std::string& qualifiedValueType,
                      TypeInfo value, std::vector<Pair> pairs);
    // A Dictionary<string, bool>.
    static Value MakeStringToBool(const std::vector<std::pair<std::string, bool>>& pairs);

    // The entries of a dictionary instance, in stream order. Fails when `dict`
    // is not a Dictionary`2 instance, lacks Version or HashSize, has a negative
    // HashSize, has a non-zero HashSize without a pair array, or holds a pair
    // without key and value, a null key or a key twice. A HashSize of 0 means
    // no entries whatever else the instance holds, as the runtime reads it. A
    // null `dict` gives no entries.
    static Result<std::vector<Pair>> Pairs(const Value& dict);
    // As `Pairs`, for a dictionary from non-null strings to booleans.
    static Result<std::vector<std::pair<std::string, bool>>> StringToBool(const Value& dict);
};

}  // namespace engine::nrbf
