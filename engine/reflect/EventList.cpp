/*
 * Reads, writes and performs the authored calls of events. Reading checks a call against the
 * registry's types and methods, so that a wrong name or a constant argument of the wrong kind
 * fails at load. Performing it resolves the target, component and method again each time and only
 * logs what no longer fits. EventList in the header drives this, once for each entry of its calls.
 */
#include "engine/reflect/EventList.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/reflect/Registry.h"

namespace engine {
namespace {

// Null only when a type is named and no component of the target is or derives from it; with
// several, the first in component order receives the call.
Object* CallReceiver(const PersistentCall& call, GameObject& target) {
    if (call.type.empty()) return &target;
    for (Component* c : target.components())
        if (c->type() && c->type()->IsA(call.type)) return c;
    return nullptr;
}

}  // namespace

void PersistentCall::Invoke(const Variant& eventArgument) const {
    World* world = World::Current();
    GameObject* object = target.get();
    if (!world || !object) {
        Log::Debug("event call ", method, " skipped: its target is gone");
        return;
    }
    Object* receiver = CallReceiver(*this, *object);
    if (!receiver) {
        Log::Warning("event call ", type, ".", method, " skipped: ", object->name, " has no ", type);
        return;
    }
    // Exceptions derived from std::exception end here, so that the remaining calls and listeners
    // of the event still run.
    try {
        if (!world->registry().Invoke(*receiver, method, passEventArgument ? eventArgument : argument))
            Log::Warning("event call ", receiver->typeName(), ".", method, " found no method for its argument");
    } catch (const std::exception& e) {
        std::string line = "event call " + receiver->typeName() + "." + method + " failed: " + e.what();
        Log::Error(line);
        world->ReportUncaughtError(line);
    }
}

namespace detail {

void ReportListenerFailure(const char* what) {
    std::string line = std::string("event listener failed: ") + what;
    Log::Error(line);
    if (World* world = World::Current()) world->ReportUncaughtError(line);
}

PersistentCall ReadPersistentCall(const nlohmann::json& j, LoadContext& ctx, const std::string& path,
                                  bool eventHasArgument) {
    if (!j.is_object()) ctx.Fail(path, "expected a call {\"target\", \"type\", \"method\", \"arg\"}");
    PersistentCall call;
    // Unknown keys are refused before anything is read, so a misspelt optional key such as "args"
    // is not silently ignored.
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        if (key != "target" && key != "type" && key != "method" && key != "arg" && key != "passArgument")
            ctx.Fail(path + "/" + key, "unknown key \"" + key + "\" of a call");
    }
    // Has to come before the lookups below: operator[] on a const JSON object must not be given a
    // missing key.
    if (!j.contains("target") || !j.contains("method")) ctx.Fail(path, "a call needs \"target\" and \"method\"");
    FieldCodec<Ref<GameObject>>::Read(call.target, j["target"], ctx, path + "/target");
    FieldCodec<std::string>::Read(call.method, j["method"], ctx, path + "/method");
    if (j.contains("type")) FieldCodec<std::string>::Read(call.type, j["type"], ctx, path + "/type");
    if (j.contains("passArgument"))
        FieldCodec<bool>::Read(call.passEventArgument, j["passArgument"], ctx, path + "/passArgument");
    if (call.passEventArgument && !eventHasArgument)
        ctx.Fail(path + "/passArgument", "this event has no argument to pass on");

    // Mirrors CallReceiver(), where an empty type means the object itself.
    const std::string typeName = call.type.empty() ? "GameObject" : call.type;
    const TypeInfo* type = ctx.registry ? ctx.registry->Find(typeName) : nullptr;
    if (!type) ctx.Fail(path + "/type", "unknown type \"" + typeName + "\"");
    // One name may cover several methods with different argument kinds, so the checks below look
    // through them all.
    std::vector<const MethodInfo*> methods = type->FindMethods(call.method);
    if (methods.empty()) ctx.Fail(path + "/method", "unknown method \"" + call.method + "\" of " + typeName);
    auto takes = [&](ArgKind kind) {
        for (const MethodInfo* m : methods)
            if (m->arg == kind) return true;
        return false;
    };

    if (j.contains("arg")) {
        const nlohmann::json& a = j["arg"];
        const std::string argPath = path + "/arg";
        if (a.is_boolean()) {
            call.argument = a.get<bool>();
        } else if (a.is_number_integer() && !takes(ArgKind::Float)) {
            call.argument = detail::WholeNumber(a, ctx, argPath);
        } else if (a.is_number()) {
            call.argument = detail::FiniteFloat(a, ctx, argPath);
        } else if (a.is_string()) {
            const std::string text = a.get<std::string>();
            // A method that takes text gets it as it is, so "#door" can be a link only when no
            // method of the name takes a string.
            if (takes(ArgKind::String) || text.empty()) {
                call.argument = text;
            } else if (text[0] == '#' && ctx.resolveLink) {
                call.argument = ObjectArg{ctx.resolveLink(text, argPath)->objectId()};
            } else if (text[0] == '@') {
                call.argument = AssetArg{LoadAssetLink(a, ctx, argPath)};
            } else {
                call.argument = text;
            }
        } else if (!a.is_null()) {
            ctx.Fail(argPath, "a call's argument is a bool, number, text, \"#link\" or \"@asset\"");
        }
    }
    // A passed event argument has no value yet, so its kind is not checked here; Invoke() warns if
    // no method takes it. For constants, a method without an argument accepts any, and true fits
    // an int method, while 1 does not fit a bool one.
    if (!call.passEventArgument) {
        ArgKind given = KindOf(call.argument);
        bool fits = false;
        for (const MethodInfo* m : methods) {
            fits = fits || m->arg == given || m->arg == ArgKind::None ||
                   (m->arg == ArgKind::Float && given == ArgKind::Int) ||
                   (m->arg == ArgKind::Int && given == ArgKind::Bool);
        }
        if (!fits)
            ctx.Fail(path + "/arg", "method \"" + call.method + "\" of " + typeName + " does not take a " +
                                         ArgKindName(given) + " argument");
    }
    return call;
}

nlohmann::json WritePersistentCall(const PersistentCall& call, SaveContext& ctx) {
    nlohmann::json out;
    out["target"] = FieldCodec<Ref<GameObject>>::Write(call.target, ctx);
    // Defaults are left out, and reading restores them from the missing key.
    if (!call.type.empty()) out["type"] = call.type;
    out["method"] = call.method;
    if (call.passEventArgument) out["passArgument"] = true;
    std::visit(
        [&](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, bool> || std::is_same_v<V, int> || std::is_same_v<V, float> ||
                          std::is_same_v<V, std::string>)
                out["arg"] = v;
            else if constexpr (std::is_same_v<V, ObjectArg>) {
                Object* o = ResolveInCurrentWorld(v.id);
                // An object that is gone leaves no "arg", and the call is then written as one
                // without an argument.
                if (o && ctx.linkName) out["arg"] = ctx.linkName(*o);
            } else if constexpr (std::is_same_v<V, AssetArg>) {
                if (v.asset && ctx.assetPath) out["arg"] = ctx.assetPath(*v.asset);
            }
        },
        call.argument);
    return out;
}

}  // namespace detail
}  // namespace engine
