/*
 * Converts single field values to and from JSON, with the conversion picked at compile time from
 * the field's C++ type. A reader checks the shape of the JSON, reports a mismatch through
 * LoadContext::Fail, which throws, and hands a longer path down for nested values. Lists recurse
 * into the codec of their element type, while records go through the TypeInfo registered for them.
 * Scene links are resolved by the context's resolveLink and fitted to the field by CastLink;
 * assets come from LoadAssetLink. Codecs that declare kHasIds also have VisitIds, which lets a
 * caller rewrite the ids held inside a value.
 */
#pragma once

#include <concepts>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Color.h"
#include "engine/core/Layers.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/reflect/AssetSource.h"
#include "engine/reflect/LoadContext.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {

// Declarations are enough here because CastLink only compares these types with T. Its dynamic_cast
// needs the full type wherever CastLink<T> is instantiated.
class GameObject;
class Component;
class Transform;

// Reading and writing one field value as JSON. Specialized per field kind;
// each reader is strict and names the JSON path of a fault.
template <class F, class Enable = void>
struct FieldCodec;

// Types derived from Object are left out even when they have a Describe, so the record codec,
// which reads and writes a value in place, does not pick them up.
template <class T>
concept DescribedRecord = !std::derived_from<T, Object> && requires(TypeBuilder<T>& b) { T::Describe(b); };

namespace detail {
// Casts a resolved link to what a Ref<T> field wants: an object given for a
// component field means its first component of that type; a component given
// for an object field means its object.
Object* LinkAsGameObject(Object* o);
Object* LinkAsTransform(Object* o);
// The first component of the object (or of a component's object) that matches.
Object* FindComponentOf(Object* o, bool (*matches)(Object*));
// Gives null both for a null object and for one that does not fit. A caller that accepts null must
// test its input as well, as LinkAccess::Set does.
template <class T> T* CastLink(Object* o);
// Assets.
Object* LoadAssetLink(const nlohmann::json& j, LoadContext& ctx, const std::string& path);
// Layers of the current world.
int LayerFromJson(const nlohmann::json& j, LoadContext& ctx, const std::string& path);
LayerMask MaskFromJson(const nlohmann::json& j, LoadContext& ctx, const std::string& path);
// For this and RecordOf, the codecs below take a null result to mean that the type is not
// registered.
const EnumInfo* EnumOf(const Registry* registry, std::type_index type);
const TypeInfo* RecordOf(const Registry* registry, std::type_index type);
// The static type of self is lost here, so it must point to a value of the very C++ type that
// `type` describes. The same holds for WriteRecord.
void ReadRecord(const TypeInfo& type, void* self, const nlohmann::json& j, LoadContext& ctx, const std::string& path);
nlohmann::json WriteRecord(const TypeInfo& type, const void* self, SaveContext& ctx);
std::string TypeNameForErrors(std::type_index type);
// A JSON number as a float: a load error naming the path when it is not a
// number or does not fit one (NaN, infinity, beyond ±3.4e38), so an
// absurd authored value never turns into infinity at run time.
float FiniteFloat(const nlohmann::json& j, LoadContext& ctx, const std::string& path);
// A JSON number as an int: a load error when it is not a whole number
// within int's range.
int WholeNumber(const nlohmann::json& j, LoadContext& ctx, const std::string& path);
}  // namespace detail

template <>
struct FieldCodec<bool> {
    static void Read(bool& v, const nlohmann::json& j, LoadContext& ctx, const std::string& path) {
        // Fail does not return, so the get below only runs on a boolean. Without the check
        // nlohmann would throw its own type error, which lacks the file and the field's path.
        if (!j.is_boolean()) ctx.Fail(path, "expected true or false");
        v = j.get<bool>();
    }
    static nlohmann::json Write(const bool& v, SaveContext&) { return v; }
};

template <>
struct FieldCodec<int> {
    static void Read(int& v, const nlohmann::json& j, LoadContext& ctx, const std::string& path) {
        v = detail::WholeNumber(j, ctx, path);
    }
    static nlohmann::json Write(const int& v, SaveContext&) { return v; }
};

template <>
struct FieldCodec<float> {
    static void Read(float& v, const nlohmann::json& j, LoadContext& ctx, const std::string& path) {
        v = detail::FiniteFloat(j, ctx, path);
    }
    static nlohmann::json Write(const float& v, SaveContext&) { return v; }
};

template <>
struct FieldCodec<std::string> {
    static void Read(std::string& v, const nlohmann::json& j, LoadContext& ctx, const std::string& path) {
        if (!j.is_string()) ctx.Fail(path, "expected a text");
        v = j.get<std::string>();
    }
    static nlohmann::json Write(const std::string& v, SaveContext&) { return v; }
};

template <>
struct FieldCodec<Vector2> {
    static void Read(Vector2& v, const nlohmann::json& j, LoadContext& ctx, const std::string& path) {
        // The order of the tests matters: the size must be known before j[0] and j[1] are touched,
        // because indexing a const JSON array past its end is undefined.
        if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
            ctx.Fail(path, "expected [x, y]");
        // Each element gets its own path, so a bad y in the field "/pos" is reported at "/pos/1".
        v = {detail::FiniteFloat(j[0], ctx, path + "/0"), detail::FiniteFloat(j[1], ctx, path + "/1")};
    }
    // Two numbers in braces become a JSON array; nlohmann builds an object from braces only when
    // every element is a pair starting with a string.
    static nlohmann::json Write(const Vector2& v, SaveContext&) { return {v.x, v.y}; }
};

template <>
struct FieldCodec<Vector3> {
    static void Read(Vector3& v, const nlohmann::json& j, LoadContext& ctx, const std::string& path) {
        if (!j.is_array() || (j.size() != 2 && j.size() != 3)) ctx.Fail(path, "expected [x, y] or [x, y, z]");
        for (const auto& e : j)
            if (!e.is_number()) ctx.Fail(path, "expected numbers");
        // A missing z becomes 0, so [3, 4] reads as (3, 4, 0) and is written back with three
        // elements.
        v = {detail::FiniteFloat(j[0], ctx, path + "/0"), detail::FiniteFloat(j[1], ctx, path + "/1"),
             j.size() == 3 ? detail::FiniteFloat(j[2], ctx, path + "/2") : 0.0f};
    }
    static nlohmann::json Write(const Vector3& v, SaveContext&) { return {v.x, v.y, v.z}; }
};

template <>
struct FieldCodec<Color> {
    static void Read(Color& v, const nlohmann::json& j, LoadContext& ctx, const std::string& path) {
        if (j.is_string()) {
            auto c = Color::FromHex(j.get<std::string>());
            // Fail throws, so the dereference after it is only reached with a parsed colour.
            if (!c) ctx.Fail(path, "bad colour \"" + j.get<std::string>() + "\" (expected #RRGGBB or #RRGGBBAA)");
            v = *c;
            return;
        }
        // Channels are taken as given and a missing alpha means opaque: [1, 0.5, 0] reads as (1,
        // 0.5, 0, 1).
        if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
            for (const auto& e : j)
                if (!e.is_number()) ctx.Fail(path, "expected colour channels as numbers");
            v = {detail::FiniteFloat(j[0], ctx, path + "/0"), detail::FiniteFloat(j[1], ctx, path + "/1"),
                 detail::FiniteFloat(j[2], ctx, path + "/2"),
                 j.size() == 4 ? detail::FiniteFloat(j[3], ctx, path + "/3") : 1.0f};
            return;
        }
        ctx.Fail(path, "expected a colour \"#RRGGBB\" or [r, g, b, a]");
    }
    // A colour is written as four numbers even if it was authored as a hex text; Read accepts both
    // forms.
    static nlohmann::json Write(const Color& v, SaveContext&) { return {v.r, v.g, v.b, v.a}; }
};

// A rotation is authored as its Euler z angle in degrees.
template <>
struct FieldCodec<Quaternion> {
    static void Read(Quaternion& v, const nlohmann::json& j, LoadContext& ctx, const std::string& path) {
        if (!j.is_number()) ctx.Fail(path, "expected a rotation in degrees about z");
        v = Quaternion::EulerZ(detail::FiniteFloat(j, ctx, path));
    }
    // Only the angle about z is written, which is the one form Read accepts.
    static nlohmann::json Write(const Quaternion& v, SaveContext&) { return v.eulerZ(); }
};

template <>
struct FieldCodec<LayerMask> {
    static void Read(LayerMask& v, const nlohmann::json& j, LoadContext& ctx, const std::string& path) {
        v = detail::MaskFromJson(j, ctx, path);
    }
    static nlohmann::json Write(const LayerMask& v, SaveContext&) { return v.value; }
};

// The Enable parameter limits this specialization to enumerations; for other types the condition
// drops it from the choice.
template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static void Read(E& v, const nlohmann::json& j, LoadContext& ctx, const std::string& path) {
        // The lookup uses the C++ type, so E must have been registered through Registry::Enum in
        // the registry of this context.
        const EnumInfo* info = detail::EnumOf(ctx.registry, typeid(E));
        if (!info) ctx.Fail(path, "enum type " + detail::TypeNameForErrors(typeid(E)) + " is not registered");
        if (j.is_string()) {
            auto* entry = info->FindName(j.get<std::string>());
            if (!entry) ctx.Fail(path, "unknown " + info->name + " value \"" + j.get<std::string>() + "\"");
            v = static_cast<E>(entry->second);
            return;
        }
        // Only listed values pass, so with 1 and 2 registered a combined 3 is refused. A number
        // written as 2.0 is a float to nlohmann and ends in the failure at the bottom.
        if (j.is_number_integer()) {
            if (!info->FindValue(j.get<int>())) ctx.Fail(path, "unknown " + info->name + " value " + j.dump());
            v = static_cast<E>(j.get<int>());
            return;
        }
        ctx.Fail(path, "expected a " + info->name + " name or value");
    }
    static nlohmann::json Write(const E& v, SaveContext&) {
        return static_cast<int>(v);  // values are stable; names may be authored either way
    }
};

template <class T>
struct FieldCodec<Ref<T>> {
    // CodecHasIds tests only that this member exists, not its value, so setting it to false would
    // not turn id visiting off.
    static constexpr bool kHasIds = true;
    static void Read(Ref<T>& v, const nlohmann::json& j, LoadContext& ctx, const std::string& path) {
        if (j.is_null()) {
            v = nullptr;
            return;
        }
        if (!j.is_string()) ctx.Fail(path, "expected a link \"#id\" or null");
        // Calling an empty std::function would throw bad_function_call with no word of the field,
        // so the missing resolver is reported here with its path.
        if (!ctx.resolveLink) ctx.Fail(path, "links to scene objects are not allowed here");
        Object* o = ctx.resolveLink(j.get<std::string>(), path);
        T* target = detail::CastLink<T>(o);
        // A null from resolveLink lands here too, since CastLink passes null through. An authored
        // null has already returned above.
        if (!target)
            ctx.Fail(path, "link " + j.get<std::string>() + " is not a " + detail::TypeNameForErrors(typeid(T)));
        v = Ref<T>(target);
    }
    static nlohmann::json Write(const Ref<T>& v, SaveContext& ctx) {
        T* target = v.get();
        // A link without a live target is written as null, and so is every link when the writer
        // supplies no linkName.
        if (!target || !ctx.linkName) return nullptr;
        return ctx.linkName(*target);
    }
    static void VisitIds(Ref<T>& v, const IdVisitor& visit) {
        // The id is visited in a local and the link rebuilt from it, so a visitor that changes the
        // id redirects the link without needing a pointer to the new target.
        ObjectId id = v.id();
        visit(id);
        v = Ref<T>::FromIdUnchecked(id);
    }
};

template <class H>
    requires AssetLink<H>
struct FieldCodec<H> {
    using T = typename H::AssetType;
    static void Read(H& v, const nlohmann::json& j, LoadContext& ctx, const std::string& path) {
        if (j.is_null()) {
            v = H(nullptr);
            return;
        }
        Object* o = detail::LoadAssetLink(j, ctx, path);
        // Unlike CastLink, this makes no detour through an owning object or its components: the
        // loaded asset itself must be an AssetType.
        T* asset = dynamic_cast<T*>(o);
        if (!asset) ctx.Fail(path, "asset is a " + o->typeName() + ", not a " + detail::TypeNameForErrors(typeid(T)));
        v = H(asset);
    }
    static nlohmann::json Write(const H& v, SaveContext& ctx) {
        // An empty handle and a writer without assetPath both give null, which Read turns back
        // into an empty handle.
        if (!v.get() || !ctx.assetPath) return nullptr;
        return ctx.assetPath(*v.get());
    }
};

// Typed access to link fields, for the field description's getLink/setLink.
template <class M> struct LinkAccess {
    // There is no Get or Set here, so generic code must test kIsLink with if constexpr before it
    // names them.
    static constexpr bool kIsLink = false;
};
template <class T> struct LinkAccess<Ref<T>> {
    static constexpr bool kIsLink = true;
    static Object* Get(const Ref<T>& v) { return v.get(); }
    // Setting null clears the link and succeeds. A target that does not fit returns false and
    // leaves the old link in place.
    static bool Set(Ref<T>& v, Object* target) {
        T* linked = detail::CastLink<T>(target);
        // The cast gives null for a null target as well, so target is tested to tell clearing from
        // a mismatch.
        if (target && !linked) return false;
        v = Ref<T>(linked);
        return true;
    }
};
template <class H>
    requires AssetLink<H>
struct LinkAccess<H> {
    using T = typename H::AssetType;
    static constexpr bool kIsLink = true;
    static Object* Get(const H& v) { return v.get(); }
    static bool Set(H& v, Object* target) {
        // A dynamic_cast of null is null, so clearing the handle takes the same path as setting
        // it.
        T* asset = dynamic_cast<T*>(target);
        if (target && !asset) return false;
        v = H(asset);
        return true;
    }
};

namespace detail {
// Takes the type_index alone because VisitIds is given no context from which a registry could be
// had.
void VisitRecordIds(std::type_index type, void* self, const IdVisitor& visit);
}

// Defined in the class: clang refuses an out-of-class member of a constrained
// partial specialization.
template <class R>
    requires DescribedRecord<R>
struct FieldCodec<R> {
    // Set for every record, even one without links, because its fields are described at run time
    // and not known to this template.
    static constexpr bool kHasIds = true;
    static void Read(R& v, const nlohmann::json& j, LoadContext& ctx, const std::string& path) {
        const TypeInfo* info = detail::RecordOf(ctx.registry, typeid(R));
        if (!info) ctx.Fail(path, "record type " + detail::TypeNameForErrors(typeid(R)) + " is not registered");
        detail::ReadRecord(*info, &v, j, ctx, path);
    }
    static nlohmann::json Write(const R& v, SaveContext& ctx) {
        const TypeInfo* info = detail::RecordOf(ctx.registry, typeid(R));
        // Where Read fails for an unregistered record type, Write gives an empty object.
        return info ? detail::WriteRecord(*info, &v, ctx) : nlohmann::json::object();
    }
    static void VisitIds(R& v, const IdVisitor& visit) { detail::VisitRecordIds(typeid(R), &v, visit); }
};

template <class X>
struct FieldCodec<std::vector<X>> {
    // Set for every list; whether the elements hold ids is decided inside VisitIds, which does
    // nothing for a list of numbers.
    static constexpr bool kHasIds = true;
    static void Read(std::vector<X>& v, const nlohmann::json& j, LoadContext& ctx, const std::string& path) {
        if (!j.is_array()) ctx.Fail(path, "expected a list");
        // The list is built aside and moved into v at the end, so a fault in a later element
        // leaves the field's old list untouched. X must be default constructible.
        std::vector<X> out(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            // Reading into a plain X instead of out[i] keeps std::vector<bool> working, whose
            // elements are proxies that cannot bind to a bool&.
            X element{};
            FieldCodec<X>::Read(element, j[i], ctx, path + "/" + std::to_string(i));
            out[i] = std::move(element);
        }
        v = std::move(out);
    }
    static nlohmann::json Write(const std::vector<X>& v, SaveContext& ctx) {
        // Starting from array() makes an empty list come out as [] and not as null, the value of a
        // default JSON.
        nlohmann::json out = nlohmann::json::array();
        for (const X& e : v) out.push_back(FieldCodec<X>::Write(e, ctx));
        return out;
    }
    // Only declared here because the body needs CodecHasIds and VisitFieldIds, which themselves
    // build on FieldCodec and follow below.
    static void VisitIds(std::vector<X>& v, const IdVisitor& visit);
};

// Whether values of F can hold links (so copies need remapping).
template <class F>
concept CodecHasIds = requires { FieldCodec<F>::kHasIds; };

// Does nothing for types without ids, so it can be called on a field of any type without a test
// beforehand.
template <class F> void VisitFieldIds(F& value, const IdVisitor& visit) {
    if constexpr (CodecHasIds<F>) FieldCodec<F>::VisitIds(value, visit);
}

template <class X> void FieldCodec<std::vector<X>>::VisitIds(std::vector<X>& v, const IdVisitor& visit) {
    // For element types without ids the loop is not compiled at all, which also avoids binding X&
    // to the proxies of a std::vector<bool>.
    if constexpr (CodecHasIds<X>)
        for (X& e : v) VisitFieldIds(e, visit);
}


// GameObject and Transform have their own conversions, chosen at compile time; other types try the
// object itself and then a search through components. The helpers return a plain Object*, hence
// the closing dynamic_cast in each branch.
template <class T> T* detail::CastLink(Object* o) {
    if (!o) return nullptr;
    if constexpr (std::is_same_v<T, GameObject>) {
        return dynamic_cast<T*>(LinkAsGameObject(o));
    } else if constexpr (std::is_same_v<T, Transform>) {
        return dynamic_cast<T*>(LinkAsTransform(o));
    } else {
        // The direct cast must come first: a link to the second of two like components has to stay
        // on that one, while the search would give the first.
        if (auto* direct = dynamic_cast<T*>(o)) return direct;
        // An object given where a component is wanted means its first component of that type.
        return dynamic_cast<T*>(FindComponentOf(o, [](Object* c) { return dynamic_cast<T*>(c) != nullptr; }));
    }
}

}  // namespace engine
