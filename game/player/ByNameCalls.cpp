/*
 * Finds components, calls methods and moves field values by registered name, using the registry of
 * the current world. Field access goes through Locate, which pairs the field's description with
 * the address it applies to; the field's own JSON writer and reader then do the transfer. Links
 * take the same road, with callbacks in the save or load context that catch or supply the object
 * itself in place of a name. Failed lookups come back as null, false or the caller's fallback.
 */
#include "game/player/ByNameCalls.h"

#include "engine/anim/ByName.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/World.h"
#include "engine/reflect/LoadContext.h"
#include "engine/reflect/Registry.h"

namespace game {
namespace {

// The field `field` of the target's registered type (or a base) and the
// address of the part of the object that declares it.
struct FoundField {
    const engine::FieldInfo* info = nullptr;
    void* self = nullptr;
};

// A null target, a target without a registered type and an unknown field all give an empty result,
// so callers need to test only info.
FoundField Locate(engine::Object* target, std::string_view field) {
    if (!target || !target->type()) return {};
    const engine::TypeInfo* owner = nullptr;
    const engine::FieldInfo* info = target->type()->FindField(field, &owner);
    if (!info || !owner) return {};
    // A field inherited from a base belongs to that base's part of the object, which may start at
    // another address than the object itself; Self supplies the matching one.
    return {info, owner->Self(*target)};
}

}  // namespace

engine::Component* ByNameCalls::FindInScene(std::string_view typeName) {
    engine::World* world = engine::World::Current();
    // A type name that is not registered ends the search before any component is visited.
    if (!world || !world->registry().Find(typeName)) return nullptr;
    for (engine::Component* c : world->FrameOrder())
        if (c->type() && c->type()->IsA(typeName) && c->gameObject().activeInHierarchy()) return c;
    return nullptr;
}

engine::Component* ByNameCalls::FindOn(const engine::GameObject& object, std::string_view typeName) {
    return engine::ByName::FindComponent(const_cast<engine::GameObject&>(object), typeName);
}

bool ByNameCalls::Call(engine::Component* target, std::string_view method, const engine::Variant& arg) {
    engine::World* world = engine::World::Current();
    if (!target || !world) return false;
    return world->registry().Invoke(*target, method, arg);
}

bool ByNameCalls::ReadBool(engine::Object* target, std::string_view field, bool fallback) {
    FoundField f = Locate(target, field);
    // The type must be exactly bool: a number field gives the fallback and is not converted.
    if (!f.info || f.info->valueType != typeid(bool)) return fallback;
    engine::SaveContext ctx;
    ctx.registry = &engine::World::Current()->registry();
    nlohmann::json value = f.info->write(f.self, ctx);
    return value.is_boolean() ? value.get<bool>() : fallback;
}

bool ByNameCalls::WriteValue(engine::Object* target, std::string_view field, const nlohmann::json& value) {
    FoundField f = Locate(target, field);
    if (!f.info) return false;
    engine::World* world = engine::World::Current();
    engine::LoadContext ctx;
    ctx.file = "(set by name)";
    ctx.registry = &world->registry();
    ctx.assets = &world->assets();
    // A value the reader rejects by throwing becomes a warning and false, so the exception does
    // not reach the caller.
    try {
        f.info->read(f.self, value, ctx, "/" + f.info->name);
        return true;
    } catch (const std::exception& e) {
        engine::Log::Warning("cannot set ", target->typeName(), ".", field, ": ", e.what());
        return false;
    }
}

engine::Object* ByNameCalls::ReadLink(engine::Object* target, std::string_view field) {
    FoundField f = Locate(target, field);
    if (!f.info) return nullptr;
    // The field's own writer names the linked object; the names are thrown
    // away and the object itself kept.
    const engine::Object* linked = nullptr;
    engine::SaveContext ctx;
    ctx.registry = &engine::World::Current()->registry();
    ctx.linkName = [&linked](const engine::Object& o) {
        linked = &o;
        return std::string("#linked");
    };
    // A link may point at an asset as well as at a scene object, so both callbacks record what
    // they are given. If the writer calls neither, linked stays null and so does the result.
    ctx.assetPath = ctx.linkName;
    f.info->write(f.self, ctx);
    return const_cast<engine::Object*>(linked);
}

bool ByNameCalls::WriteLink(engine::Object* target, std::string_view field, engine::Object* linked) {
    FoundField f = Locate(target, field);
    // A null linked is refused, so this call cannot be used to empty a link.
    if (!f.info || !linked) return false;
    engine::World* world = engine::World::Current();
    engine::LoadContext ctx;
    ctx.file = "(set by name)";
    ctx.registry = &world->registry();
    ctx.assets = &world->assets();
    // The resolver ignores the name it is asked for and returns linked, so the text "#linked"
    // serves only to make the reader ask.
    ctx.resolveLink = [linked](std::string_view, const std::string&) { return linked; };
    try {
        f.info->read(f.self, nlohmann::json("#linked"), ctx, "/" + f.info->name);
        return true;
    } catch (const std::exception& e) {
        engine::Log::Warning("cannot link ", target->typeName(), ".", field, ": ", e.what());
        return false;
    }
}

}  // namespace game
