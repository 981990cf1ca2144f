#pragma once

#include <string>

#include "engine/nrbf/Value.h"

// The canonical dump of a save record graph, as the save fixtures' README
// defines it: one `name=value` line per record member, found by member name.
// A member that is missing or of another type prints as "<bad>", so a reader
// fault shows up as a differing line.
namespace nrbf_test {

std::string CanonicalDump(const engine::nrbf::Value& record);

// Compares two dumps line by line: text must be equal except the float fields
// (the head pattern and the pendulum's two positions), which compare as 32-bit
// floats. Returns an empty string when they match, else the first differing
// line pair.
std::string DumpDifference(const std::string& expected, const std::string& actual);

}  // namespace nrbf_test
