#pragma once

#include <cstddef>
#include <span>

#include "engine/nrbf/Limits.h"
#include "engine/nrbf/Result.h"
#include "engine/nrbf/Value.h"

namespace engine::nrbf {

// Decodes one MS-NRBF record stream (header, records, message end) into the
// graph of its root object. References are resolved: a string or array
// referenced from several places becomes one shared node. Library names,
// core-library version strings, object id values (negative, with gaps) and the
// order of referenced records do not matter; records nested inline (value
// types) and records reached by reference give the same graph apart from each
// instance's `valueType` flag.
//
// Fails, with a message naming the stream offset where one applies, on any
// record or length the format does not allow, any length past the bytes left
// or past `limits`, a duplicate object id, a reference to an id the stream does
// not contain, a reference cycle, or a value its declaration does not accept.
// Never reads out of bounds and never throws.
Result<Value> Read(std::span<const std::byte> data, const Limits& limits = {});

}  // namespace engine::nrbf
