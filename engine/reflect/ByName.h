#pragma once

#include <string>
#include <string_view>

#include "engine/reflect/Variant.h"

namespace engine {

class Component;
class GameObject;
class TypeInfo;
struct FieldInfo;

// Reaching components through the registry by type, field and method
// names, so that animation can drive sprites, sounds and game components
// without knowing their headers. Setting an asset-link field by an asset's
// path is the asset database's (AssetDatabase::SetAssetField).
class ByName {
public:
    // Calls `method` on every component of `object` that has a method of
    // that name taking the argument, in component order; the number called.
    // A call that throws is logged and reported, and the others still run.
    static int CallOnComponents(GameObject& object, std::string_view method, const Variant& argument);
    // The first component of `object` whose registered type is (or derives
    // from) `typeName` — any type when empty — and has the field `field`;
    // null when none. `info` and `owner` get the field and its declaring type.
    static Component* FindField(GameObject& object, std::string_view typeName, std::string_view field,
                                const FieldInfo** info, const TypeInfo** owner);
    // The first component of `object` whose type is or derives from `typeName`.
    static Component* FindComponent(GameObject& object, std::string_view typeName);
};

}  // namespace engine
