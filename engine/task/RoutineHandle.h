#pragma once

#include <cstdint>

namespace engine {

// Names one started routine; stopping an ended routine through it is a no-op.
struct RoutineHandle {
    std::uint64_t id = 0;
    bool IsNone() const { return id == 0; }
    bool operator==(const RoutineHandle&) const = default;
};

}  // namespace engine
