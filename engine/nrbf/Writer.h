#pragma once

#include <cstddef>
#include <vector>

#include "engine/nrbf/Result.h"
#include "engine/nrbf/Value.h"

namespace engine::nrbf {

// Encodes the graph of `root` (an instance, an array or a string) as one
// MS-NRBF record stream the way the runtime's binary formatter lays it out:
// the header, one library record per library before its first use, the root
// record, then every record reached by reference in the order first met, and
// the message end. Instances marked `valueType` are written inline where they
// are used; other instances and arrays are records of their own reached by
// reference; a string is written where first met. A node met again (the same
// shared string, array or instance) is written as a reference, so shared
// nodes stay shared. Repeated class layouts reuse their metadata.
//
// Fails when a member's or item's value does not fit its declaration, or the
// root is null or a primitive; never throws.
Result<std::vector<std::byte>> Write(const Value& root);

}  // namespace engine::nrbf
