/*
 * Holds the parts of field reading and writing that need no template type: links, numbers, layers,
 * enums and nested records. The readers take the JSON path along, so that ctx.Fail can name the
 * value at fault; they count on Fail not returning, and some end with it instead of a return.
 * Where no registry is given, lookups use the current world's.
 */
#include "engine/reflect/FieldCodec.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/reflect/Registry.h"

namespace engine::detail {

// A link to a component stands for the object it sits on, so both kinds of link end at the same
// GameObject.
Object* LinkAsGameObject(Object* o) {
    if (auto* go = dynamic_cast<GameObject*>(o)) return go;
    if (auto* c = dynamic_cast<Component*>(o)) return &c->gameObject();
    return nullptr;
}

Object* LinkAsTransform(Object* o) {
    if (auto* go = dynamic_cast<GameObject*>(LinkAsGameObject(o))) return &go->transform();
    return nullptr;
}

// The caller supplies the type test as a plain function, which lets this run without knowing the
// component type. The first match in component order wins.
Object* FindComponentOf(Object* o, bool (*matches)(Object*)) {
    auto* go = dynamic_cast<GameObject*>(LinkAsGameObject(o));
    if (!go) return nullptr;
    for (Component* c : go->components())
        if (matches(c)) return c;
    return nullptr;
}

// JSON null is refused here, so a caller that allows it has to handle it first.
Object* LoadAssetLink(const nlohmann::json& j, LoadContext& ctx, const std::string& path) {
    if (!ctx.assets) ctx.Fail(path, "assets cannot be linked here");
    if (j.is_string()) {
        const std::string text = j.get<std::string>();
        if (text.empty() || text[0] != '@') ctx.Fail(path, "expected an asset link \"@path\", got \"" + text + "\"");
        return ctx.assets->LoadLinked(text.substr(1), ctx.file, path);
    }
    if (j.is_object()) return ctx.assets->LoadInlineLinked(j, ctx, path);
    ctx.Fail(path, "expected an asset link \"@path\", an inline asset or null");
}

float FiniteFloat(const nlohmann::json& j, LoadContext& ctx, const std::string& path) {
    if (!j.is_number()) ctx.Fail(path, "expected a number");
    const double value = j.get<double>();
    // Checked before the cast, since converting a double beyond the float range is undefined: 1e39
    // fails here.
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
        ctx.Fail(path, "the number " + j.dump() + " is out of range (a float is finite and within ±3.4e38)");
    return static_cast<float>(value);
}

int WholeNumber(const nlohmann::json& j, LoadContext& ctx, const std::string& path) {
    constexpr double kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
    if (!j.is_number()) ctx.Fail(path, "expected an integer");
    // Goes first because is_number_integer() is true for unsigned values as well, and
    // 18446744073709551615 read as a signed 64-bit number would become -1 and pass the range
    // check.
    if (j.is_number_unsigned()) {
        if (j.get<std::uint64_t>() > static_cast<std::uint64_t>(kMax)) ctx.Fail(path, "the integer " + j.dump() + " is out of range");
        return static_cast<int>(j.get<std::uint64_t>());
    }
    if (j.is_number_integer()) {
        const std::int64_t value = j.get<std::int64_t>();
        if (value < kMin || value > kMax) ctx.Fail(path, "the integer " + j.dump() + " is out of range");
        return static_cast<int>(value);
    }
    const double value = j.get<double>();
    // 3.0 counts as an integer and 2.5 does not. NaN fails this test because it equals nothing;
    // infinity passes it and is caught by the range check.
    if (!(value == std::floor(value))) ctx.Fail(path, "expected an integer");
    if (value < kMin || value > kMax) ctx.Fail(path, "the integer " + j.dump() + " is out of range");
    return static_cast<int>(value);
}

int LayerFromJson(const nlohmann::json& j, LoadContext& ctx, const std::string& path) {
    if (j.is_number_integer()) {
        int layer = j.get<int>();
        // A layer serves as a bit position in a 32-bit mask, hence the limit of 31.
        if (layer < 0 || layer > 31) ctx.Fail(path, "layer out of range 0..31");
        return layer;
    }
    if (j.is_string()) {
        int layer = World::Current() ? World::Current()->layers().NameToLayer(j.get<std::string>()) : -1;
        if (layer < 0) ctx.Fail(path, "unknown layer \"" + j.get<std::string>() + "\"");
        return layer;
    }
    ctx.Fail(path, "expected a layer name or number");
}

LayerMask MaskFromJson(const nlohmann::json& j, LoadContext& ctx, const std::string& path) {
    // The number is taken as the bits themselves, cut to 32: -1 sets every bit.
    if (j.is_number_unsigned() || j.is_number_integer()) return LayerMask{static_cast<std::uint32_t>(j.get<long long>())};
    if (j.is_array()) {
        LayerMask mask;
        // Each entry adds one bit: layers 0 and 3 add 1 and 8, together 9.
        for (std::size_t i = 0; i < j.size(); ++i)
            mask.value |= 1u << LayerFromJson(j[i], ctx, path + "/" + std::to_string(i));
        return mask;
    }
    ctx.Fail(path, "expected a list of layer names or a mask number");
}

const EnumInfo* EnumOf(const Registry* registry, std::type_index type) {
    if (!registry && World::Current()) registry = &World::Current()->registry();
    return registry ? registry->FindEnum(type) : nullptr;
}

const TypeInfo* RecordOf(const Registry* registry, std::type_index type) {
    if (!registry && World::Current()) registry = &World::Current()->registry();
    return registry ? registry->Find(type) : nullptr;
}

void ReadRecord(const TypeInfo& type, void* self, const nlohmann::json& j, LoadContext& ctx, const std::string& path) {
    if (!j.is_object()) ctx.Fail(path, "expected a " + type.name + " object");
    // Goes by the JSON keys, so a field the JSON leaves out keeps the value it had.
    for (auto it = j.begin(); it != j.end(); ++it) {
        const FieldInfo* field = type.FindField(it.key());
        if (!field) ctx.Fail(path + "/" + it.key(), "unknown field \"" + it.key() + "\" of " + type.name);
        field->read(self, it.value(), ctx, path + "/" + it.key());
    }
}

nlohmann::json WriteRecord(const TypeInfo& type, const void* self, SaveContext& ctx) {
    nlohmann::json out = nlohmann::json::object();
    for (const FieldInfo& f : type.fields) out[f.name] = f.write(self, ctx);
    return out;
}

void VisitRecordIds(std::type_index type, void* self, const IdVisitor& visit) {
    // Null stands for the current world's registry; without a world no ids are visited.
    const TypeInfo* info = RecordOf(nullptr, type);
    if (!info) return;
    for (const FieldInfo& f : info->fields)
        if (f.visitIds) f.visitIds(self, visit);
}

std::string TypeNameForErrors(std::type_index type) {
    if (World::Current())
        if (const TypeInfo* info = World::Current()->registry().Find(type)) return info->name;
    return type.name();
}

Object* ResolveArgObject(const Variant& v) {
    // The argument holds an id, not a pointer, so the object is looked up at each call and may be
    // gone by then.
    if (auto* arg = std::get_if<ObjectArg>(&v)) return ResolveInCurrentWorld(arg->id);
    return nullptr;
}

Object* ArgAsset(const Variant& v) {
    if (auto* arg = std::get_if<AssetArg>(&v)) return arg->asset;
    return nullptr;
}

}  // namespace engine::detail
