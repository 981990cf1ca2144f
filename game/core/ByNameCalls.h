#pragma once

#include <string>

#include "engine/reflect/Variant.h"
#include "game/core/PendingCalls.h"

namespace engine {
class Component;
class GameObject;
class Object;
}  // namespace engine

namespace game {

// Reaches the types of the ledger (PendingCalls.h) through the registry, by
// the names they will register under. Until such a type is registered every
// lookup finds nothing and every call does nothing, so the callers work
// unchanged before and after it exists. Logging: a lookup of a type that is
// not registered says so once per world at debug level; a target that lacks
// the method or field, or holds it with another type, warns once per world.
class ByNameCalls {
public:
    // The first component on an active object, in frame order, whose
    // registered type is or derives from `type`; null when none.
    static engine::Component* FindInScene(PendingType type);
    // The first such component on `object`; null when none.
    static engine::Component* FindOn(const engine::GameObject& object, PendingType type);
    // Calls the method on `target`; false when `target` is null or is not
    // the method's type or has no such method taking the argument.
    static bool Call(engine::Component* target, PendingMethod method, const engine::Variant& arg = {});
    // A bool field's value; `fallback` when the target or field is absent.
    static bool ReadBool(engine::Object* target, PendingField field, bool fallback);
    // An int field's value; `fallback` when the target or field is absent.
    static int ReadInt(engine::Object* target, PendingField field, int fallback);
    // A float field's value; `fallback` when the target or field is absent.
    static float ReadFloat(engine::Object* target, PendingField field, float fallback);
    // Sets a bool or int field; false when the target or field is absent or
    // holds another type.
    static bool WriteBool(engine::Object* target, PendingField field, bool value);
    static bool WriteInt(engine::Object* target, PendingField field, int value);
    // Sets a float or text field; false as above.
    static bool WriteFloat(engine::Object* target, PendingField field, float value);
    static bool WriteString(engine::Object* target, PendingField field, const std::string& value);
    // The object or asset a link field holds; null when absent or empty.
    static engine::Object* ReadLink(engine::Object* target, PendingField field);
    // Points a link field at `linked`; false when absent or of another type.
    static bool WriteLink(engine::Object* target, PendingField field, engine::Object* linked);
};

}  // namespace game
