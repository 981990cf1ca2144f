#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/reflect/Variant.h"

namespace engine {
class Component;
class GameObject;
class Object;
}  // namespace engine

namespace game {

// Reaches components of types this folder does not include (sounds,
// outfits, interactions, the game-over screen, faders, the elevator, the
// guns) through the registry, by the names they register under. Until such
// a type is registered every lookup finds nothing and every call does
// nothing, so the callers work unchanged before and after it exists.
class ByNameCalls {
public:
    // The first component on an active object, in frame order, whose
    // registered type is or derives from `typeName`; null when none.
    static engine::Component* FindInScene(std::string_view typeName);
    // The first such component on `object`; null when none.
    static engine::Component* FindOn(const engine::GameObject& object, std::string_view typeName);
    // Calls a registered method by name; false when `target` is null or has
    // no method of that name taking the argument.
    static bool Call(engine::Component* target, std::string_view method, const engine::Variant& arg = {});
    // A bool field's value; `fallback` when the target or field is absent.
    static bool ReadBool(engine::Object* target, std::string_view field, bool fallback);
    // Sets a plain field (bool, int, float, text) through its reader; false
    // when the target or field is absent or the value does not fit.
    static bool WriteValue(engine::Object* target, std::string_view field, const nlohmann::json& value);
    // The object or asset a link field holds; null when absent or empty.
    static engine::Object* ReadLink(engine::Object* target, std::string_view field);
    // Points a link field at `linked`; false when absent or of another type.
    static bool WriteLink(engine::Object* target, std::string_view field, engine::Object* linked);
};

}  // namespace game
