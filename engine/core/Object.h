#pragma once

#include <cstdint>
#include <string>

namespace engine {

class TypeInfo;
template <class T> class TypeBuilder;

// A weak identity for a scene object or component: a slot in the world's
// object table and the generation the slot had when the object was put
// there. Slot 0 is never used, so a default id is "none".
struct ObjectId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool IsNone() const { return slot == 0; }
    bool operator==(const ObjectId&) const = default;
};

// The base of everything that lives in a world and can be linked to by
// handle (game objects and components), and of authored data assets.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    // The handle of this object; none for assets and objects not (yet) in a world.
    ObjectId objectId() const { return id_; }
    // The registered type, when the object was made through the registry.
    const TypeInfo* type() const { return type_; }
    // The registered type name, or "?" for an unregistered type.
    std::string typeName() const;

private:
    friend class ObjectTable;
    friend class Registry;
    ObjectId id_;
    const TypeInfo* type_ = nullptr;
};

}  // namespace engine
