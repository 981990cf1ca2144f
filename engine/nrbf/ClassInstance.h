#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/nrbf/TypeInfo.h"
#include "engine/nrbf/Value.h"

namespace engine::nrbf {

// One member of a class instance: its name, how the class declares it, and
// the value it holds.
struct Member {
    // The member (field) name exactly as the class has it.
    std::string name;
    // The declaration the stream carries for it.
    TypeInfo type;
    // Its value; the declaration accepts it.
    Value value;

    // Same name, declaration and (deeply) value.
    bool operator==(const Member&) const = default;
};

// An instance of a class: its full name, the library that defines it, and its
// members in declaration order. Members are found by name, never by position,
// so a reader does not depend on the order a writer chose.
class ClassInstance {
public:
    // An unnamed system class without members.
    ClassInstance() = default;
    // An empty instance of `className`; `library` empty makes it a core-library
    // (system) class. `valueType` asks the writer to put it inline where it is
    // used, as the runtime writes structs.
    ClassInstance(std::string className, std::string library, bool valueType = false);

    // Full class name, nested classes with '+' ("GameData+Gun").
    std::string className;
    // Library (assembly) name; empty for a class of the core library.
    std::string library;
    // Written inline at its position (a value type) rather than as a record of
    // its own reached by reference. The reader sets it for inline records.
    bool valueType = false;
    // The members in order.
    std::vector<Member> members;

    // A class of the core library (written as a system class record).
    bool IsSystemClass() const { return library.empty(); }

    // Appends a member declared as `TypeInfo::Of(value)`; returns *this so a
    // record reads as a list of `.Add(...)` lines.
    ClassInstance& Add(std::string name, Value value);
    // Appends a member with an explicit declaration (a null string is
    // `Add(name, TypeInfo::String(), Value())`).
    ClassInstance& Add(std::string name, TypeInfo type, Value value);
    // Appends a member holding `Value::From(v)`, declared as it infers.
    template <Mappable T>
    ClassInstance& Add(std::string name, const T& v) {
        return Add(std::move(name), Value::From(v));
    }
    // Appends a String member.
    ClassInstance& Add(std::string name, const char* text) {
        return Add(std::move(name), Value::From(std::string_view(text)));
    }

    // The first member with this name, or null.
    const Member* FindMember(std::string_view name) const;
    // The value of the first member with this name, or null when there is none.
    const Value* Find(std::string_view name) const;

    // The member's value as T when the member exists and has exactly that kind.
    template <Mappable T>
    std::optional<T> Get(std::string_view name) const {
        const Value* v = Find(name);
        return v ? v->As<T>() : std::nullopt;
    }
    // As `Get`, with `fallback` for a missing member or another kind.
    template <Mappable T>
    T GetOr(std::string_view name, T fallback) const {
        std::optional<T> v = Get<T>(name);
        return v ? std::move(*v) : std::move(fallback);
    }

    // Same name, library, flag and members (names, declarations, values).
    bool operator==(const ClassInstance& other) const;
};

}  // namespace engine::nrbf
