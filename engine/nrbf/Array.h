#pragma once

#include <vector>

#include "engine/nrbf/TypeInfo.h"
#include "engine/nrbf/Value.h"

namespace engine::nrbf {

// A single-dimension, zero-based array. The element declaration decides the
// record the writer uses: a primitive type gives a primitive array, String a
// string array, Object an object array, anything else the general array
// record with that element type (for instance an array of key/value pairs).
struct Array {
    // What every item is declared as; each item must be accepted by it.
    TypeInfo element = TypeInfo::Object();
    // The items in index order; null items are null values.
    std::vector<Value> items;
};

}  // namespace engine::nrbf
