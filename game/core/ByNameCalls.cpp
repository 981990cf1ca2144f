#include "game/core/ByNameCalls.h"

#include <set>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/reflect/ByName.h"
#include "engine/reflect/Registry.h"

namespace game {
namespace {

// What was logged in this world already, so a call made every frame says
// its line once. Unbuilt types are kept by name: their lookups come every
// frame (the movement buttons look for the inventory), so they must not
// build a line each time.
struct LoggedOnce {
    std::set<std::string, std::less<>> lines;
    std::set<std::string_view> unbuilt;  // ledger names, which live as long as the program
};

bool FirstTime(const std::string& line) {
    engine::World* world = engine::World::Current();
    return world && world->Local<LoggedOnce>().lines.insert(line).second;
}

void WarnOnce(const std::string& line) {
    if (FirstTime(line)) engine::Log::Warning(line);
}

std::string Name(PendingMember m) { return std::string(m.type().name()) + "." + std::string(m.name()); }

// The registered type of that name; null, with a debug line once, before it is built.
const engine::TypeInfo* Registered(PendingType type) {
    engine::World* world = engine::World::Current();
    if (!world) return nullptr;
    const engine::TypeInfo* info = world->registry().Find(type.name());
    if (!info && world->Local<LoggedOnce>().unbuilt.insert(type.name()).second)
        engine::Log::Debug(type.name(), " is not built yet: calls into it do nothing");
    return info;
}

// Whether `target` is of the member's type; a target of another type warns.
bool OfMemberType(const engine::Object* target, PendingMember member) {
    if (!target) return false;
    if (target->type() && target->type()->IsA(member.type().name())) return true;
    WarnOnce(target->typeName() + " is not a " + std::string(member.type().name()) + ": " + Name(member) +
             " not reached");
    return false;
}

// The field's description on `target` and the address of the part of the
// object that declares it; no field (with a warning once) when it lacks one.
struct FoundField {
    const engine::FieldInfo* info = nullptr;
    void* self = nullptr;
};

FoundField Locate(engine::Object* target, PendingField field) {
    if (!OfMemberType(target, field)) return {};
    const engine::TypeInfo* owner = nullptr;
    const engine::FieldInfo* info = target->type()->FindField(field.name(), &owner);
    if (!info || !owner) {
        WarnOnce(target->typeName() + " has no field " + std::string(field.name()));
        return {};
    }
    return {info, owner->Self(*target)};
}

// The field's value typed as V; null (with a warning once) when it holds another type.
template <class V> V* Typed(engine::Object* target, PendingField field, const char* kind) {
    FoundField f = Locate(target, field);
    if (!f.info) return nullptr;
    V* value = f.info->Get<V>(f.self);
    if (!value) WarnOnce(Name(field) + " is not a " + kind);
    return value;
}

}  // namespace

engine::Component* ByNameCalls::FindInScene(PendingType type) {
    if (!Registered(type)) return nullptr;
    for (engine::Component* c : engine::World::Current()->FrameOrder())
        if (c->type() && c->type()->IsA(type.name()) && c->gameObject().activeInHierarchy()) return c;
    return nullptr;
}

engine::Component* ByNameCalls::FindOn(const engine::GameObject& object, PendingType type) {
    if (!Registered(type)) return nullptr;
    return engine::ByName::FindComponent(const_cast<engine::GameObject&>(object), type.name());
}

bool ByNameCalls::Call(engine::Component* target, PendingMethod method, const engine::Variant& arg) {
    if (!OfMemberType(target, method)) return false;
    if (target->type()->FindMethods(method.name()).empty()) {
        WarnOnce(target->typeName() + " has no method " + std::string(method.name()));
        return false;
    }
    if (engine::World::Current()->registry().Invoke(*target, method.name(), arg)) return true;
    WarnOnce(Name(method) + " takes no " + engine::ArgKindName(engine::KindOf(arg)) + " argument");
    return false;
}

bool ByNameCalls::ReadBool(engine::Object* target, PendingField field, bool fallback) {
    const bool* value = Typed<bool>(target, field, "bool");
    return value ? *value : fallback;
}

int ByNameCalls::ReadInt(engine::Object* target, PendingField field, int fallback) {
    const int* value = Typed<int>(target, field, "int");
    return value ? *value : fallback;
}

float ByNameCalls::ReadFloat(engine::Object* target, PendingField field, float fallback) {
    const float* value = Typed<float>(target, field, "float");
    return value ? *value : fallback;
}

bool ByNameCalls::WriteBool(engine::Object* target, PendingField field, bool value) {
    bool* held = Typed<bool>(target, field, "bool");
    if (held) *held = value;
    return held != nullptr;
}

bool ByNameCalls::WriteInt(engine::Object* target, PendingField field, int value) {
    int* held = Typed<int>(target, field, "int");
    if (held) *held = value;
    return held != nullptr;
}

bool ByNameCalls::WriteFloat(engine::Object* target, PendingField field, float value) {
    float* held = Typed<float>(target, field, "float");
    if (held) *held = value;
    return held != nullptr;
}

bool ByNameCalls::WriteString(engine::Object* target, PendingField field, const std::string& value) {
    std::string* held = Typed<std::string>(target, field, "text");
    if (held) *held = value;
    return held != nullptr;
}

engine::Object* ByNameCalls::ReadLink(engine::Object* target, PendingField field) {
    FoundField f = Locate(target, field);
    if (!f.info) return nullptr;
    if (!f.info->getLink) {
        WarnOnce(Name(field) + " is not a link");
        return nullptr;
    }
    return f.info->getLink(f.self);
}

bool ByNameCalls::WriteLink(engine::Object* target, PendingField field, engine::Object* linked) {
    FoundField f = Locate(target, field);
    if (!f.info) return false;
    if (!f.info->setLink) {
        WarnOnce(Name(field) + " is not a link");
        return false;
    }
    if (f.info->setLink(f.self, linked)) return true;
    WarnOnce(Name(field) + " cannot link a " + (linked ? linked->typeName() : std::string("null")));
    return false;
}

}  // namespace game
