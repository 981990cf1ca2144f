#pragma once

#include <utility>

#include "engine/nrbf/ClassInstance.h"
#include "engine/nrbf/Value.h"

namespace nrbf_test {

// Equal graphs, except that a root which was an inline value type (the
// header may name one) comes back as a record of its own, as the writer
// always writes the root.
inline bool SameGraph(const engine::nrbf::Value& original, const engine::nrbf::Value& back) {
    const engine::nrbf::ClassInstance* a = original.AsInstance();
    if (a && a->valueType) {
        engine::nrbf::ClassInstance root = *a;
        root.valueType = false;
        return engine::nrbf::Value::Of(std::move(root)) == back;
    }
    return original == back;
}

}  // namespace nrbf_test
