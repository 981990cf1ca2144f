#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// Owns every game object and component of a world and hands out weak ids.
// A freed slot's generation is bumped, so stale ids resolve to nothing.
class ObjectTable {
public:
    ObjectTable();

    // Takes ownership and assigns the object its id.
    Object* Add(std::unique_ptr<Object> object);
    // Frees the object and its slot.
    void Remove(ObjectId id);
    // The live object with this id, or null.
    Object* Resolve(ObjectId id) const {
        if (id.slot == 0 || id.slot >= slots_.size()) return nullptr;
        const Slot& s = slots_[id.slot];
        return s.generation == id.generation ? s.object.get() : nullptr;
    }
    std::size_t liveCount() const { return live_; }

private:
    struct Slot {
        std::unique_ptr<Object> object;
        std::uint32_t generation = 1;
    };
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
    std::size_t live_ = 0;
};

}  // namespace engine
