// Strict reading of a clip's JSON: length, events and curves.
#include <algorithm>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AuthoredJson.h"
#include "engine/assets/Asset.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/reflect/Registry.h"

namespace engine {
namespace {

using J = AuthoredJson;

// The kinds of value the keys of a curve hold.
enum class KeyKind { Number, Bool, Colour, AssetLink };

// Turns one JSON event into a ClipEvent. The path grows with each key, so a failure names the
// exact value, such as "/events/2/time" for the third event's time.
ClipEvent ReadEvent(const nlohmann::json& j, float length, LoadContext& ctx, const std::string& path) {
    J::Keys(j, ctx, path, {"time", "method", "bool", "int", "float", "string", "object"}, "an event");
    ClipEvent e;
    e.time = J::Number(J::Required(j, "time", ctx, path), ctx, path + "/time");
    // Both ends count as inside: in a clip of 2 s, events at 0 and at 2 are accepted and one at
    // 2.1 fails.
    if (e.time < 0 || e.time > length)
        ctx.Fail(path + "/time", "an event's time lies within the clip, 0 to " + std::to_string(length) + " s");
    e.method = J::Text(J::Required(j, "method", ctx, path), ctx, path + "/method");
    if (e.method.empty()) ctx.Fail(path + "/method", "an event names a method");
    int arguments = 0;
    // Walks the keys that are present, so the argument's type follows from the name of its key. An
    // event without an argument is fine and leaves e.argument as constructed. A second argument
    // key fails even if its type is the same kind of number. The last branch takes "object", the
    // one key in the list above that is not tested by name.
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        const std::string at = path + "/" + key;
        if (key == "time" || key == "method") continue;
        if (++arguments > 1) ctx.Fail(at, "an event carries at most one argument");
        if (key == "bool") e.argument = J::Bool(*it, ctx, at);
        else if (key == "int") e.argument = J::Integer(*it, ctx, at);
        else if (key == "float") e.argument = J::Number(*it, ctx, at);
        else if (key == "string") e.argument = J::Text(*it, ctx, at);
        else e.argument = AssetArg{J::AssetLink(*it, ctx, at)};
    }
    return e;
}

// The transform properties a curve without a component may drive.
bool TransformProperty(const std::string& name, CurveProperty& out) {
    // The bare names localPosition and localScale are not listed, because ReadCurve splits them
    // into axes before it asks here. Names must match exactly, including case.
    static const std::pair<const char*, CurveProperty> table[] = {
        {"localPosition.x", CurveProperty::LocalPositionX}, {"localPosition.y", CurveProperty::LocalPositionY},
        {"localPosition.z", CurveProperty::LocalPositionZ}, {"localScale.x", CurveProperty::LocalScaleX},
        {"localScale.y", CurveProperty::LocalScaleY},       {"localScale.z", CurveProperty::LocalScaleZ},
        {"rotation", CurveProperty::Rotation},              {"active", CurveProperty::Active},
    };
    // out is written on a match alone; on false the caller's curve keeps its old property.
    for (const auto& [n, p] : table)
        if (name == n) {
            out = p;
            return true;
        }
    return false;
}

// Packs each kind of value into one Color so that all curves share a key type. Numbers, bools and
// asset indices travel in r; a colour uses the whole value.
Color ReadValue(KeyKind kind, const nlohmann::json& v, ClipCurve& curve, LoadContext& ctx, const std::string& path) {
    Color c;
    switch (kind) {
        case KeyKind::Number: c.r = J::Number(v, ctx, path); break;
        case KeyKind::Bool: c.r = J::Bool(v, ctx, path) ? 1.0f : 0.0f; break;
        case KeyKind::Colour: FieldCodec<Color>::Read(c, v, ctx, path); break;
        case KeyKind::AssetLink: {
            // Called for its check; the link's text is then taken from the JSON value itself.
            J::AssetLink(v, ctx, path);
            const std::string link = v.get<std::string>();
            // The key stores the link's index in curve.assets, and a repeated link reuses its
            // entry. With assets {a, b}, a key for b gives 1. A key for c finds end(), which gives
            // 2, the very slot push_back then fills. The index must be taken before push_back,
            // which may invalidate the iterator.
            auto found = std::find(curve.assets.begin(), curve.assets.end(), link);
            c.r = static_cast<float>(found - curve.assets.begin());
            if (found == curve.assets.end()) curve.assets.push_back(link);
            break;
        }
    }
    return c;
}

// Reads [[time, value], ...]; `component` picks one element of a vector value (-1: the value itself).
void ReadKeys(const nlohmann::json& keys, KeyKind kind, int component, float length, ClipCurve& curve,
              LoadContext& ctx, const std::string& path) {
    // Appends to curve.keys in file order, and the order check below compares with the last key
    // already there, so the curve must arrive without keys.
    J::Array(keys, ctx, path);
    if (keys.empty()) ctx.Fail(path, "a curve has at least one key");
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::string at = path + "/" + std::to_string(i);
        const nlohmann::json& k = keys[i];
        // Checked before k[0] and k[1] are touched, as the lines below index both without asking
        // again.
        if (!k.is_array() || k.size() != 2) ctx.Fail(at, "a key is [time, value]");
        CurveKey key;
        key.time = J::Number(k[0], ctx, at + "/0");
        if (key.time < 0 || key.time > length)
            ctx.Fail(at + "/0", "a key's time lies within the clip, 0 to " + std::to_string(length) + " s");
        // Equal times pass, so two keys may share a moment to make a jump; a time lower than the
        // key before it fails.
        if (!curve.keys.empty() && key.time < curve.keys.back().time) ctx.Fail(at + "/0", "key times go up");
        if (component < 0) {
            key.value = ReadValue(kind, k[1], curve, ctx, at + "/1");
        } else {
            if (!k[1].is_array() || (k[1].size() != 2 && k[1].size() != 3))
                ctx.Fail(at + "/1", "expected [x, y] or [x, y, z]");
            // The third axis has nothing to read in an [x, y] value, but the key is still added,
            // so the curves split from one vector have the same number of keys.
            if (static_cast<std::size_t>(component) < k[1].size())
                key.value.r = J::Number(k[1][static_cast<std::size_t>(component)], ctx, at + "/1/" + std::to_string(component));
        }
        curve.keys.push_back(key);
    }
}

// Checks the asset keys against the field's own reader on a scratch
// instance of the component, so a sprite key naming a sound fails at load.
void CheckAssetKeys(const TypeInfo& type, const TypeInfo& owner, const FieldInfo& field, const ClipCurve& curve,
                    LoadContext& ctx, const std::string& path) {
    // Without a way to create the component or without a registry there is nothing to test on, and
    // the links pass with the check of their form made in ReadValue.
    if (!type.create || !ctx.registry) return;
    std::unique_ptr<Object> scratch = type.create();
    ctx.registry->AssignType(*scratch, type);
    // curve.assets holds each link once, so a sprite used by ten keys is read one time here. The
    // scratch object is dropped on return; the read serves as a test and its result is not kept.
    for (const std::string& link : curve.assets) field.read(owner.Self(*scratch), nlohmann::json(link), ctx, path);
}

// Appends one curve to out, or one per axis for a bare vector property. Without a component the
// property belongs to the transform; with one it names a field of that type, optionally followed
// by a colour channel.
void ReadCurve(const nlohmann::json& j, float length, std::vector<ClipCurve>& out, LoadContext& ctx,
               const std::string& path) {
    J::Keys(j, ctx, path, {"path", "component", "property", "keys", "interpolation"}, "a curve");
    ClipCurve curve;
    if (j.contains("path")) curve.path = J::Text(j["path"], ctx, path + "/path");
    if (j.contains("component")) curve.component = J::Text(j["component"], ctx, path + "/component");
    const std::string property = J::Text(J::Required(j, "property", ctx, path), ctx, path + "/property");
    const nlohmann::json& keys = J::Required(j, "keys", ctx, path);
    std::string interpolation = "linear";
    if (j.contains("interpolation")) {
        interpolation = J::Text(j["interpolation"], ctx, path + "/interpolation");
        if (interpolation != "linear" && interpolation != "step")
            ctx.Fail(path + "/interpolation", "expected \"linear\" or \"step\"");
    }
    curve.step = interpolation == "step";
    // Marks the curve as step whatever the default was. An absent "interpolation" or an explicit
    // "step" is accepted; an explicit "linear" fails rather than being overruled in silence. It
    // must run before the curve is moved into out.
    auto stepOnly = [&](const char* what) {
        if (j.contains("interpolation") && !curve.step)
            ctx.Fail(path + "/interpolation", std::string(what) + " keys are always step keys");
        curve.step = true;
    };

    if (curve.component.empty()) {
        if (property == "localPosition" || property == "localScale") {
            // A vector curve becomes one curve per axis the keys give.
            const bool position = property == "localPosition";
            // The first key alone decides: [0, [1, 2, 3]] gives x, y and z curves, [0, [1, 2]]
            // gives x and y. Anything malformed falls to 2, so ReadKeys still runs and reports the
            // fault with its path.
            const std::size_t axes = keys.is_array() && !keys.empty() && keys[0].is_array() && keys[0].size() == 2 &&
                                             keys[0][1].is_array() && keys[0][1].size() == 3
                                         ? 3
                                         : 2;
            for (std::size_t axis = 0; axis < axes; ++axis) {
                // Each axis starts from a copy of the shared settings (path, interpolation) and
                // gets its own keys.
                ClipCurve c = curve;
                // Counts up from the X property, so X, Y and Z must stay consecutive in
                // CurveProperty for both position and scale.
                c.property = static_cast<CurveProperty>(
                    static_cast<int>(position ? CurveProperty::LocalPositionX : CurveProperty::LocalScaleX) + axis);
                ReadKeys(keys, KeyKind::Number, static_cast<int>(axis), length, c, ctx, path + "/keys");
                out.push_back(std::move(c));
            }
            return;
        }
        if (!TransformProperty(property, curve.property))
            ctx.Fail(path + "/property", "unknown property \"" + property +
                                             "\" (without a component: localPosition[.x|.y|.z], localScale[.x|.y|.z], "
                                             "rotation, active)");
        if (curve.property == CurveProperty::Active) stepOnly("active");
        ReadKeys(keys, curve.property == CurveProperty::Active ? KeyKind::Bool : KeyKind::Number, -1, length, curve,
                 ctx, path + "/keys");
        out.push_back(std::move(curve));
        return;
    }

    const TypeInfo* type = ctx.registry ? ctx.registry->Find(curve.component) : nullptr;
    // type is dereferenced below, as field is after its own check, so this code relies on Fail not
    // returning.
    if (!type || !type->isComponent) ctx.Fail(path + "/component", "unknown component type \"" + curve.component + "\"");
    // Without a dot, find gives npos and substr takes the whole name. "color.a" splits into the
    // field "color" and the channel "a".
    const std::size_t dot = property.find('.');
    curve.field = property.substr(0, dot);
    const TypeInfo* owner = nullptr;
    const FieldInfo* field = type->FindField(curve.field, &owner);
    if (!field) ctx.Fail(path + "/property", "unknown field \"" + curve.field + "\" of " + curve.component);
    KeyKind kind = KeyKind::Number;
    if (dot != std::string::npos) {
        const std::string channel = property.substr(dot + 1);
        // The size test below is needed as well as find, which would also accept "gb" at 1 and an
        // empty channel at 0. For "b" the index is 2.
        const std::size_t index = std::string_view("rgba").find(channel);
        if (!field->Holds<Color>() || channel.size() != 1 || index == std::string_view::npos)
            ctx.Fail(path + "/property", "\"" + property + "\" is not a channel (r, g, b, a) of a colour field");
        curve.property = CurveProperty::ColorChannel;
        curve.channel = static_cast<int>(index);
    } else if (field->Holds<float>()) {
        curve.property = CurveProperty::FloatField;
    } else if (field->Holds<Color>()) {
        curve.property = CurveProperty::ColorField;
        kind = KeyKind::Colour;
    } else {
        // Any field that holds neither a float nor a Color is taken as an asset field.
        // CheckAssetKeys then puts the links through the field's own reader.
        curve.property = CurveProperty::AssetField;
        kind = KeyKind::AssetLink;
        stepOnly("asset");
    }
    ReadKeys(keys, kind, -1, length, curve, ctx, path + "/keys");
    // Must follow ReadKeys, which fills curve.assets, and come before the move, which empties the
    // curve.
    if (kind == KeyKind::AssetLink) CheckAssetKeys(*type, *owner, *field, curve, ctx, path + "/keys");
    out.push_back(std::move(curve));
}

}  // namespace

// Builds a clip from its JSON document. Events and curves are optional; a clip with neither is
// just a length.
std::unique_ptr<AnimationClip> AnimationClip::Read(const nlohmann::json& j, LoadContext& ctx, const std::string& path) {
    J::Keys(j, ctx, path, {"length", "events", "curves"}, "a clip");
    auto clip = std::make_unique<AnimationClip>();
    // Read first, because the times of events and keys are checked against it.
    clip->length = J::Number(J::Required(j, "length", ctx, path), ctx, path + "/length");
    // Written as a negation so that NaN would fail too. A positive length also keeps later
    // divisions by it valid.
    if (!(clip->length > 0)) ctx.Fail(path + "/length", "a clip's length is more than 0 s");
    if (j.contains("events")) {
        const nlohmann::json& events = J::Array(j["events"], ctx, path + "/events");
        for (std::size_t i = 0; i < events.size(); ++i)
            clip->events.push_back(ReadEvent(events[i], clip->length, ctx, path + "/events/" + std::to_string(i)));
        // Events may be authored in any order. The stable sort keeps the file's order for events
        // at the same time, so they fire in the order written.
        std::stable_sort(clip->events.begin(), clip->events.end(),
                         [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    }
    if (j.contains("curves")) {
        const nlohmann::json& curves = J::Array(j["curves"], ctx, path + "/curves");
        for (std::size_t i = 0; i < curves.size(); ++i)
            ReadCurve(curves[i], clip->length, clip->curves, ctx, path + "/curves/" + std::to_string(i));
    }
    return clip;
}

}  // namespace engine
