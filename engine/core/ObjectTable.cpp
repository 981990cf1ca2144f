#include "engine/core/ObjectTable.h"

namespace engine {

ObjectTable::ObjectTable() { slots_.emplace_back(); }

Object* ObjectTable::Add(std::unique_ptr<Object> object) {
    std::uint32_t slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& s = slots_[slot];
    s.object = std::move(object);
    s.object->id_ = ObjectId{slot, s.generation};
    ++live_;
    return s.object.get();
}

void ObjectTable::Remove(ObjectId id) {
    if (!Resolve(id)) return;
    Slot& s = slots_[id.slot];
    // Bump the generation before freeing, so that a destructor that looks
    // itself up already sees the object as gone.
    ++s.generation;
    std::unique_ptr<Object> dying = std::move(s.object);
    free_.push_back(id.slot);
    --live_;
    dying.reset();
}

}  // namespace engine
