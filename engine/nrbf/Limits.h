#pragma once

#include <cstddef>
#include <cstdint>

namespace engine::nrbf {

// Bounds the reader enforces on top of the bytes actually present, so that no
// input makes it allocate without bound or recurse without bound. A caller
// that knows its record (a save file) passes tighter ones.
struct Limits {
    // Largest input accepted at all, in bytes.
    std::size_t maxInputBytes = 16u << 20;
    // Longest single string, in UTF-8 bytes.
    std::uint32_t maxStringBytes = 1u << 20;
    // Most items in one array.
    std::uint32_t maxArrayLength = 1u << 20;
    // Most members one class declares.
    std::uint32_t maxMembers = 1024;
    // Most records with an object id (strings, instances, arrays).
    std::uint32_t maxObjects = 1u << 20;
    // Most member and array slots over the whole stream (null runs cost no
    // bytes, so this is what bounds the memory they take).
    std::uint32_t maxTotalSlots = 1u << 20;
    // Deepest nesting of the graph (instances and arrays inside each other),
    // counting the root as 1. Values above kDepthCeiling count as it, since
    // the reader recurses once per level.
    std::uint32_t maxDepth = 64;

    static constexpr std::uint32_t kDepthCeiling = 1024;
};

}  // namespace engine::nrbf
