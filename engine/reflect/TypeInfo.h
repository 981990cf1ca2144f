#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/FrameHooks.h"
#include "engine/core/Object.h"
#include "engine/reflect/Variant.h"

namespace engine {

class LoadContext;
class SaveContext;
class Registry;

// Visits the object ids held by a field (links), so that a copied tree can
// be remapped onto its copies.
using IdVisitor = std::function<void(ObjectId&)>;

// What the registry knows of one described field. `self` always points at
// an object of the declaring type (see TypeInfo::Self).
struct FieldInfo {
    std::string name;
    std::type_index valueType = typeid(void);
    std::function<void(void* self, const nlohmann::json&, LoadContext&, const std::string& path)> read;
    std::function<nlohmann::json(const void* self, SaveContext&)> write;
    std::function<void(void* dst, const void* src)> copy;
    // Null when the field cannot hold links.
    std::function<void(void* self, const IdVisitor&)> visitIds;
    // The value's address; reach it through Get, which checks the type.
    std::function<void*(void* self)> address;
    // For a link field (Ref<T> or AssetRef<T>), null for any other: the
    // linked object (null when empty or gone), and pointing the link at
    // `target` (null empties it; false, and nothing changes, when `target`
    // is not of the link's type).
    std::function<Object*(void* self)> getLink;
    std::function<bool(void* self, Object* target)> setLink;

    // Whether the field holds a V.
    template <class V> bool Holds() const { return valueType == typeid(V); }
    // The field's value in the object part `self`, typed; null when the field
    // does not hold a V.
    template <class V> V* Get(void* self) const { return Holds<V>() ? static_cast<V*>(address(self)) : nullptr; }
};

struct MethodInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    // `self` is the object the method is called on.
    std::function<void(Object& self, const Variant& arg)> invoke;
};

struct EnumInfo {
    std::string name;
    std::vector<std::pair<std::string, int>> values;
    const std::pair<std::string, int>* FindName(std::string_view n) const;
    const std::pair<std::string, int>* FindValue(int v) const;
};

// A registered type: components, assets, nested records and engine types.
class TypeInfo {
public:
    std::string name;
    std::type_index type = typeid(void);
    const TypeInfo* base = nullptr;
    // Objects (components, game objects, assets) derive from Object;
    // records are plain structs nested in fields.
    bool isObject = false;
    bool isComponent = false;
    bool isAsset = false;
    // For components: the per-frame hooks the type overrides (the k...Hook bits).
    std::uint8_t frameHooks = kAllFrameHooks;
    // Makes a default instance; null for abstract types and records.
    std::function<std::unique_ptr<Object>()> create;
    // Makes a default record instance (records only).
    std::function<std::shared_ptr<void>()> createRecord;
    // Casts an Object of this type (or a subtype) to a pointer to this type.
    void* (*upcast)(Object*) = nullptr;
    // Whether an object is of this type or a subtype (objects only).
    bool (*isInstance)(const Object*) = nullptr;
    std::vector<FieldInfo> fields;     // declared here, not inherited
    std::vector<MethodInfo> methods;   // declared here, not inherited

    bool IsA(const TypeInfo& other) const {
        for (const TypeInfo* t = this; t; t = t->base)
            if (t == &other) return true;
        return false;
    }
    bool IsA(std::string_view otherName) const {
        for (const TypeInfo* t = this; t; t = t->base)
            if (t->name == otherName) return true;
        return false;
    }
    // The address of an object's part of this type, for field accessors.
    void* Self(Object& o) const { return upcast ? upcast(&o) : &o; }
    // A field of this type or its bases; the type that declares it in `owner`.
    const FieldInfo* FindField(std::string_view fieldName, const TypeInfo** owner = nullptr) const;
    // A method of this type or its bases taking an argument of `kind`;
    // kind None with `anyKind` finds the first of that name.
    const MethodInfo* FindMethod(std::string_view methodName, ArgKind kind, bool anyKind = false) const;
    // Every method of that name, nearest type first.
    std::vector<const MethodInfo*> FindMethods(std::string_view methodName) const;
    // Visits every field up the chain, base first, with the declaring type.
    void ForEachField(const std::function<void(const TypeInfo&, const FieldInfo&)>& f) const;
};

}  // namespace engine
