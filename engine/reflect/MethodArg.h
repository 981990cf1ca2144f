/*
 * Converts between the Variant of a by-name call and the C++ types of method parameters. Each
 * MethodArg pairs a kind, which can be compared with an argument's ArgKind, with From, which
 * extracts the value. The scalar and string versions have no error path: a Variant holding nothing
 * usable gives false, zero or an empty text. ToVariant goes the other way for arguments that an
 * event passes on.
 */
#pragma once

#include <concepts>
#include <string>
#include <type_traits>

#include "engine/core/Ref.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/reflect/Variant.h"

namespace engine {

namespace detail {
Object* ResolveArgObject(const Variant& v);
Object* ArgAsset(const Variant& v);
}  // namespace detail

// How a by-name call's argument becomes a C++ argument of one kind.
template <class A, class Enable = void>
struct MethodArg;

template <>
struct MethodArg<bool> {
    static constexpr ArgKind kind = ArgKind::Bool;
    static bool From(const Variant& v) {
        if (auto* b = std::get_if<bool>(&v)) return *b;
        if (auto* i = std::get_if<int>(&v)) return *i != 0;
        return false;
    }
};

template <>
struct MethodArg<int> {
    static constexpr ArgKind kind = ArgKind::Int;
    static int From(const Variant& v) {
        if (auto* i = std::get_if<int>(&v)) return *i;
        // The cast cuts toward zero, so 2.9 gives 2 and -2.9 gives -2.
        if (auto* f = std::get_if<float>(&v)) return static_cast<int>(*f);
        if (auto* b = std::get_if<bool>(&v)) return *b ? 1 : 0;
        return 0;
    }
};

template <>
struct MethodArg<float> {
    static constexpr ArgKind kind = ArgKind::Float;
    static float From(const Variant& v) {
        if (auto* f = std::get_if<float>(&v)) return *f;
        if (auto* i = std::get_if<int>(&v)) return static_cast<float>(*i);
        return 0.0f;
    }
};

template <>
struct MethodArg<std::string> {
    static constexpr ArgKind kind = ArgKind::String;
    static std::string From(const Variant& v) {
        if (auto* s = std::get_if<std::string>(&v)) return *s;
        return {};
    }
};

template <class T>
struct MethodArg<Ref<T>> {
    static constexpr ArgKind kind = ArgKind::Object;
    // CastLink applies the same rules as for link fields, so an object passed to a method that
    // wants a component arrives as its first component of that type.
    static Ref<T> From(const Variant& v) { return Ref<T>(detail::CastLink<T>(detail::ResolveArgObject(v))); }
};

template <class T>
    requires std::derived_from<T, Object>
struct MethodArg<T*> {
    static constexpr ArgKind kind = ArgKind::Object;
    static T* From(const Variant& v) { return detail::CastLink<T>(detail::ResolveArgObject(v)); }
};

template <class H>
    requires AssetLink<H>
struct MethodArg<H> {
    static constexpr ArgKind kind = ArgKind::Asset;
    // An asset of another type makes the cast null, and the method then receives an empty handle.
    static H From(const Variant& v) { return H(dynamic_cast<typename H::AssetType*>(detail::ArgAsset(v))); }
};

// The argument an event passes on to the calls that ask for it.
template <class A> Variant ToVariant(const A& a) {
    using D = std::remove_cvref_t<A>;
    // D has no const or reference, so a const int& still matches int. Objects are stored by id and
    // not by pointer, a double is narrowed to float, and a null pointer or any other type gives a
    // default Variant.
    if constexpr (std::is_same_v<D, bool> || std::is_same_v<D, int> || std::is_same_v<D, float> ||
                  std::is_same_v<D, std::string>)
        return Variant{a};
    else if constexpr (std::is_same_v<D, double>)
        return Variant{static_cast<float>(a)};
    else if constexpr (std::is_pointer_v<D> && std::derived_from<std::remove_pointer_t<D>, Object>)
        return a ? Variant{ObjectArg{a->objectId()}} : Variant{};
    else if constexpr (std::derived_from<D, Object>)
        return Variant{ObjectArg{a.objectId()}};
    else
        return Variant{};
}

}  // namespace engine
