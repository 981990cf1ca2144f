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
// without knowing their headers.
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
    // Sets an asset-link field (a sprite, a clip) to the asset "@path" names
    // through the field's own reader; false, with a warning, when the asset
    // does not fit the field.
    static bool SetAssetField(Component& component, const FieldInfo& field, const TypeInfo& owner,
                              const std::string& link);
};

}  // namespace engine
