// Strict reading of a controller document: parameters, states with their
// clips and hooks, the default state and the transitions.
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AuthoredJson.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/reflect/Registry.h"

namespace engine {
namespace {

using J = AuthoredJson;
using PType = AnimatorControllerParameterType;

// A transition's "from" naming any state.
constexpr std::string_view kAnyState = "*";

// Must run before states and transitions are read, because those turn parameter names into indices
// of c.parameters. An entry is appended only once it is complete, so its index equals its authored
// position and the duplicate check sees just the earlier ones: a second "speed" at /parameters/1
// finds index 0 and is refused at /parameters/1/name.
void ReadParameters(const nlohmann::json& list, AnimatorController& c, LoadContext& ctx, const std::string& path) {
    J::Array(list, ctx, path);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string at = path + "/" + std::to_string(i);
        const nlohmann::json& j = list[i];
        J::Keys(j, ctx, at, {"name", "type", "default"}, "a parameter");
        AnimatorControllerParameter p;
        p.name = J::Text(J::Required(j, "name", ctx, at), ctx, at + "/name");
        if (p.name.empty()) ctx.Fail(at + "/name", "a parameter has a name");
        if (c.FindParameter(p.name) >= 0) ctx.Fail(at + "/name", "parameter \"" + p.name + "\" declared twice");
        const std::string type = J::Text(J::Required(j, "type", ctx, at), ctx, at + "/type");
        if (type == "float") p.type = PType::Float;
        else if (type == "int") p.type = PType::Int;
        else if (type == "bool") p.type = PType::Bool;
        else if (type == "trigger") p.type = PType::Trigger;
        else ctx.Fail(at + "/type", "unknown parameter type \"" + type + "\" (float, int, bool, trigger)");
        if (j.contains("default")) {
            const std::string d = at + "/default";
            // The kind has to be settled by now, as it picks both the JSON reader and the member
            // that receives the default. Without a "default" key the parameter keeps its initial
            // values.
            switch (p.type) {
                case PType::Float: p.defaultFloat = J::Number(j["default"], ctx, d); break;
                case PType::Int: p.defaultInt = J::Integer(j["default"], ctx, d); break;
                case PType::Bool: p.defaultBool = J::Bool(j["default"], ctx, d); break;
                case PType::Trigger: ctx.Fail(d, "a trigger has no default"); break;
            }
        }
        c.parameters.push_back(std::move(p));
    }
}

// Builds a hook from its registered type name, then fills its fields by reflection from the
// remaining keys. The lines after each check use the checked value without testing it again, so
// they rely on Fail not returning.
std::unique_ptr<StateHook> ReadHook(const nlohmann::json& j, LoadContext& ctx, const std::string& path) {
    if (!j.is_object() || !j.contains("type") || !j["type"].is_string())
        ctx.Fail(path, "a hook is an object with a \"type\"");
    const std::string typeName = j["type"].get<std::string>();
    // Without a registry the lookup gives null, so a hook is reported as an unknown type and the
    // later uses of ctx.registry are not reached.
    const TypeInfo* type = ctx.registry ? ctx.registry->Find(typeName) : nullptr;
    if (!type) ctx.Fail(path + "/type", "unknown type \"" + typeName + "\"");
    if (!type->IsA("StateHook") || !type->create) ctx.Fail(path + "/type", typeName + " is not a state hook type");
    std::unique_ptr<Object> made = type->create();
    // The test above goes by registered type information; this one asks the object itself. Until
    // it passes, `made` keeps ownership, so a failure here still frees the object. Afterwards
    // ownership moves to a StateHook pointer, with nothing in between that could leak it.
    auto* raw = dynamic_cast<StateHook*>(made.get());
    if (!raw) ctx.Fail(path + "/type", typeName + " is not a state hook type");
    made.release();
    std::unique_ptr<StateHook> hook(raw);
    ctx.registry->AssignType(*hook, *type);
    for (auto it = j.begin(); it != j.end(); ++it) {
        // This key chose the class above and is not looked up as a field.
        if (it.key() == "type") continue;
        const TypeInfo* owner = nullptr;
        // The lookup also yields the type that declares the field, which may be a base of the
        // hook's type. The value is therefore read through that owner's Self, not through `type`.
        const FieldInfo* field = type->FindField(it.key(), &owner);
        if (!field) ctx.Fail(path + "/" + it.key(), "unknown field \"" + it.key() + "\" of " + typeName);
        field->read(owner->Self(*hook), it.value(), ctx, path + "/" + it.key());
    }
    return hook;
}

// An object is a clip written in place, which the controller then owns through inlineClips;
// anything else is read as a link to an asset owned elsewhere. The raw pointer to an inline clip
// stays valid while later ones are added, since a growing vector moves the unique_ptrs and not the
// clips.
const AnimationClip* ReadClipLink(const nlohmann::json& j, AnimatorController& c, LoadContext& ctx,
                                  const std::string& path) {
    if (j.is_object()) {
        c.inlineClips.push_back(AnimationClip::Read(j, ctx, path));
        if (ctx.registry)
            if (const TypeInfo* t = ctx.registry->Find(typeid(AnimationClip))) ctx.registry->AssignType(*c.inlineClips.back(), *t);
        return c.inlineClips.back().get();
    }
    // The cast gives null both for a null asset and for one of another kind, so one test covers
    // the two.
    auto* clip = dynamic_cast<AnimationClip*>(J::AssetLink(j, ctx, path));
    if (!clip) ctx.Fail(path, "the asset is not a clip");
    return clip;
}

// Needs the parameters in place for "speedParameter", and must finish before transitions, which
// refer to states by name. States are appended in authored order, so a state's index is its
// position in the list.
void ReadStates(const nlohmann::json& list, AnimatorController& c, LoadContext& ctx, const std::string& path) {
    J::Array(list, ctx, path);
    if (list.empty()) ctx.Fail(path, "a controller has at least one state");
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string at = path + "/" + std::to_string(i);
        const nlohmann::json& j = list[i];
        J::Keys(j, ctx, at, {"name", "clip", "loop", "speed", "speedParameter", "hooks", "sprite", "color"}, "a state");
        AnimatorState s;
        s.name = J::Text(J::Required(j, "name", ctx, at), ctx, at + "/name");
        // "*" is reserved because a transition's "from" uses it for any state; a state with that
        // name could not be told apart as a source.
        if (s.name.empty() || s.name == kAnyState) ctx.Fail(at + "/name", "a state has a name other than \"*\"");
        if (c.FindState(s.name) >= 0) ctx.Fail(at + "/name", "state \"" + s.name + "\" declared twice");
        if (j.contains("clip")) s.clip = ReadClipLink(j["clip"], c, ctx, at + "/clip");
        if (j.contains("loop")) s.loop = J::Bool(j["loop"], ctx, at + "/loop");
        if (j.contains("speed")) s.speed = J::NumberAtLeast(j["speed"], 0, ctx, at + "/speed");
        if (j.contains("speedParameter")) {
            const std::string name = J::Text(j["speedParameter"], ctx, at + "/speedParameter");
            // Stored as an index so that playing needs no name lookup. The negative case is
            // refused before the index is cast to size_t below.
            s.speedParameter = c.FindParameter(name);
            if (s.speedParameter < 0) ctx.Fail(at + "/speedParameter", "unknown parameter \"" + name + "\"");
            if (c.parameters[static_cast<std::size_t>(s.speedParameter)].type != PType::Float)
                ctx.Fail(at + "/speedParameter", "parameter \"" + name + "\" is not a float");
        }
        if (j.contains("hooks")) {
            const nlohmann::json& hooks = J::Array(j["hooks"], ctx, at + "/hooks");
            for (std::size_t h = 0; h < hooks.size(); ++h)
                s.hooks.push_back(ReadHook(hooks[h], ctx, at + "/hooks/" + std::to_string(h)));
        }
        if (j.contains("sprite")) {
            // Called for its check alone: the returned asset is dropped and the state keeps the
            // link as text.
            J::AssetLink(j["sprite"], ctx, at + "/sprite");
            s.sprite = j["sprite"].get<std::string>();
        }
        if (j.contains("color")) {
            FieldCodec<Color>::Read(s.color, j["color"], ctx, at + "/color");
            // Recorded separately because no colour value could show by itself whether it was
            // authored.
            s.hasColor = true;
        }
        // Moved, since the hooks are held by unique_ptr and a state cannot be copied.
        c.states.push_back(std::move(s));
    }
}

// Resolves "from", "to" and "defaultState", so it is usable only after ReadStates. As no state may
// be named "*", a "to" of "*" fails here as an unknown state.
int StateIndex(const nlohmann::json& j, const AnimatorController& c, LoadContext& ctx, const std::string& path) {
    const std::string name = J::Text(j, ctx, path);
    int index = c.FindState(name);
    if (index < 0) ctx.Fail(path, "unknown state \"" + name + "\"");
    return index;
}

// The parameter's kind decides which keys are allowed. A trigger "jump" takes {"param": "jump"}; a
// bool with "value": false becomes IfNot; a float with "op": ">" and "value": 0.5 becomes Greater
// with threshold 0.5 and isFloat set. Triggers and bools return early and leave the threshold at
// 0.
TransitionCondition ReadCondition(const nlohmann::json& j, const AnimatorController& c, LoadContext& ctx,
                                  const std::string& path) {
    J::Keys(j, ctx, path, {"param", "op", "value"}, "a condition");
    const std::string name = J::Text(J::Required(j, "param", ctx, path), ctx, path + "/param");
    TransitionCondition cond;
    cond.parameter = c.FindParameter(name);
    if (cond.parameter < 0) ctx.Fail(path + "/param", "unknown parameter \"" + name + "\"");
    const AnimatorControllerParameter& p = c.parameters[static_cast<std::size_t>(cond.parameter)];
    switch (p.type) {
        case PType::Trigger:
            if (j.contains("op") || j.contains("value"))
                ctx.Fail(path, "a trigger condition names only its parameter");
            cond.mode = ConditionMode::Trigger;
            return cond;
        case PType::Bool:
            if (j.contains("op")) ctx.Fail(path + "/op", "a bool condition has a \"value\", no \"op\"");
            cond.mode = J::Bool(J::Required(j, "value", ctx, path), ctx, path + "/value") ? ConditionMode::If
                                                                                          : ConditionMode::IfNot;
            return cond;
        case PType::Int:
        case PType::Float: break;
    }
    const bool isFloat = p.type == PType::Float;
    cond.isFloat = isFloat;
    const std::string op = J::Text(J::Required(j, "op", ctx, path), ctx, path + "/op");
    // For a float, "==" and "!=" match no branch and end in the failure, whose text lists the
    // operators that kind accepts.
    if (op == ">") cond.mode = ConditionMode::Greater;
    else if (op == "<") cond.mode = ConditionMode::Less;
    else if (op == "==" && !isFloat) cond.mode = ConditionMode::Equals;
    else if (op == "!=" && !isFloat) cond.mode = ConditionMode::NotEqual;
    else ctx.Fail(path + "/op", isFloat ? "a float condition is \">\" or \"<\"" : "an int condition is ==, !=, > or <");
    const nlohmann::json& value = J::Required(j, "value", ctx, path);
    // Both numeric kinds share the float threshold, so an int value is converted after being read
    // as an integer.
    cond.threshold = isFloat ? J::Number(value, ctx, path + "/value")
                             : static_cast<float>(J::Integer(value, ctx, path + "/value"));
    return cond;
}

// Runs last, when every parameter and state has its final index. Each transition is stored once in
// c.transitions and listed by index in exactly one place: the any-state list or its source state.
void ReadTransitions(const nlohmann::json& list, AnimatorController& c, LoadContext& ctx, const std::string& path) {
    J::Array(list, ctx, path);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string at = path + "/" + std::to_string(i);
        const nlohmann::json& j = list[i];
        J::Keys(j, ctx, at, {"from", "to", "conditions", "exitTime", "duration", "canTransitionToSelf"},
                "a transition");
        AnimatorTransition t;
        const nlohmann::json& from = J::Required(j, "from", ctx, at);
        // For "*", `from` keeps its initial -1. The is_string test comes first because get would
        // throw on another JSON kind; such a value goes to StateIndex to be reported with its
        // path.
        if (!(from.is_string() && from.get<std::string>() == kAnyState)) t.from = StateIndex(from, c, ctx, at + "/from");
        t.to = StateIndex(J::Required(j, "to", ctx, at), c, ctx, at + "/to");
        if (j.contains("conditions")) {
            const nlohmann::json& conds = J::Array(j["conditions"], ctx, at + "/conditions");
            for (std::size_t k = 0; k < conds.size(); ++k)
                t.conditions.push_back(ReadCondition(conds[k], c, ctx, at + "/conditions/" + std::to_string(k)));
        }
        if (j.contains("exitTime")) {
            // The key's presence is what counts: an exitTime of 0 is still an exit time and
            // satisfies the check for conditions below.
            t.hasExitTime = true;
            t.exitTime = J::NumberAtLeast(j["exitTime"], 0, ctx, at + "/exitTime");
        }
        if (j.contains("duration")) t.duration = J::NumberAtLeast(j["duration"], 0, ctx, at + "/duration");
        if (j.contains("canTransitionToSelf")) {
            // Relies on `from` having been resolved above, where a negative value means any state.
            if (t.from >= 0) ctx.Fail(at + "/canTransitionToSelf", "only a transition from any state (\"*\") has it");
            t.canTransitionToSelf = J::Bool(j["canTransitionToSelf"], ctx, at + "/canTransitionToSelf");
        }
        // Without either it would fire on every step: almost surely an authoring slip.
        if (t.conditions.empty() && !t.hasExitTime) ctx.Fail(at, "a transition needs conditions or an exit time");
        // Taken before the push, so it is the position this transition is about to get: with three
        // stored already, it is 3. Appending in reading order keeps each list in authored order,
        // which is the order transitions are tried in.
        const int index = static_cast<int>(c.transitions.size());
        if (t.from < 0) c.anyStateTransitions.push_back(index);
        else c.states[static_cast<std::size_t>(t.from)].transitions.push_back(index);
        c.transitions.push_back(std::move(t));
    }
}

}  // namespace

// The order of the calls matters, not the order of keys in the document: states name parameters,
// and the default state and transitions name states. Without "defaultState" the index stays 0,
// which is valid because ReadStates refuses an empty list.
std::unique_ptr<AnimatorController> AnimatorController::Read(const nlohmann::json& doc, LoadContext& ctx) {
    J::Keys(doc, ctx, "", {"parameters", "states", "defaultState", "transitions"}, "a controller");
    auto c = std::make_unique<AnimatorController>();
    if (doc.contains("parameters")) ReadParameters(doc["parameters"], *c, ctx, "/parameters");
    ReadStates(J::Required(doc, "states", ctx, ""), *c, ctx, "/states");
    if (doc.contains("defaultState")) c->defaultState = StateIndex(doc["defaultState"], *c, ctx, "/defaultState");
    if (doc.contains("transitions")) ReadTransitions(doc["transitions"], *c, ctx, "/transitions");
    return c;
}

}  // namespace engine
