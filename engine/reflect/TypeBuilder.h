/*
 * Turns a class's member pointers into type-erased closures stored in a TypeInfo, so code holding
 * only a void* or an Object& can load, save, copy, link and call members by name. The constructor
 * records the type-wide facts, then Base, Field and Method add to the same TypeInfo and return the
 * builder for chaining. The closures cast straight to T without a check, so callers must pass T's
 * own part of an object, which TypeInfo::Self gives.
 */
#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/reflect/FieldCodec.h"
#include "engine/reflect/MethodArg.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {

class Registry;
class Component;
class Asset;

// Describes one type to the registry: its base, fields and methods. Each
// class does this once, in its static Describe.
template <class T>
class TypeBuilder {
public:
    TypeBuilder(Registry& registry, TypeInfo& info) : registry_(registry), info_(info) {
        info_.isObject = std::derived_from<T, Object>;
        // The branch is compile-time because the casts below do not compile for a record, which
        // has no Object base.
        if constexpr (std::derived_from<T, Object>) {
            // static_cast shifts the address when Object is not at the start of T, so the void* is
            // exactly a T*, as the field closures expect.
            info_.upcast = [](Object* o) -> void* { return static_cast<T*>(o); };
            info_.isInstance = [](const Object* o) { return dynamic_cast<const T*>(o) != nullptr; };
            info_.isComponent = std::derived_from<T, Component>;
            if constexpr (std::derived_from<T, Component>) info_.frameHooks = FrameHooksOf<T>();
            info_.isAsset = std::derived_from<T, Asset>;
            // An abstract type, or one without a default constructor, leaves create empty, so test
            // it before calling.
            if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
                info_.create = [] { return std::unique_ptr<Object>(std::make_unique<T>()); };
        } else {
            // The shared_ptr<void> keeps the deleter made for T, so the record is still destroyed
            // as a T.
            if constexpr (std::is_default_constructible_v<T>)
                info_.createRecord = [] { return std::shared_ptr<void>(std::make_shared<T>()); };
        }
    }

    // Names the registered base type; it must be registered already.
    template <class B>
        requires std::derived_from<T, B>
    TypeBuilder& Base();

    // C is deduced from the member pointer and may be a base of T, so an inherited member can be
    // described here too. The closures still take a T, not a C.
    template <class M, class C>
        requires std::derived_from<T, C>
    TypeBuilder& Field(std::string name, M C::*member) {
        FieldInfo f;
        f.name = std::move(name);
        f.valueType = typeid(M);
        f.read = [member](void* self, const nlohmann::json& j, LoadContext& ctx, const std::string& path) {
            FieldCodec<M>::Read(static_cast<T*>(self)->*member, j, ctx, path);
        };
        f.write = [member](const void* self, SaveContext& ctx) {
            return FieldCodec<M>::Write(static_cast<const T*>(self)->*member, ctx);
        };
        f.copy = [member](void* dst, const void* src) {
            static_cast<T*>(dst)->*member = static_cast<const T*>(src)->*member;
        };
        // For other types visitIds stays empty, which tells callers there is nothing to remap.
        if constexpr (CodecHasIds<M>)
            f.visitIds = [member](void* self, const IdVisitor& visit) {
                VisitFieldIds(static_cast<T*>(self)->*member, visit);
            };
        f.address = [member](void* self) -> void* { return &(static_cast<T*>(self)->*member); };
        if constexpr (LinkAccess<M>::kIsLink) {
            f.getLink = [member](void* self) { return LinkAccess<M>::Get(static_cast<T*>(self)->*member); };
            f.setLink = [member](void* self, Object* target) {
                return LinkAccess<M>::Set(static_cast<T*>(self)->*member, target);
            };
        }
        info_.fields.push_back(std::move(f));
        return *this;
    }

    // A method with no argument, or one of the kinds a by-name call carries.
    template <class R, class C>
        requires std::derived_from<T, C>
    TypeBuilder& Method(std::string name, R (C::*fn)()) {
        // The method's return value is dropped, since a by-name call has nowhere to put it.
        return AddMethod(std::move(name), ArgKind::None,
                         [fn](Object& self, const Variant&) { (static_cast<T&>(self).*fn)(); });
    }
    // The parameter's const and reference are stripped first, so const std::string& and
    // std::string share one MethodArg.
    template <class R, class C, class A>
        requires std::derived_from<T, C>
    TypeBuilder& Method(std::string name, R (C::*fn)(A)) {
        using Arg = std::remove_cvref_t<A>;
        return AddMethod(std::move(name), MethodArg<Arg>::kind, [fn](Object& self, const Variant& v) {
            (static_cast<T&>(self).*fn)(MethodArg<Arg>::From(v));
        });
    }

private:
    TypeBuilder& AddMethod(std::string name, ArgKind kind, std::function<void(Object&, const Variant&)> invoke) {
        static_assert(std::derived_from<T, Object>, "only objects have callable methods");
        info_.methods.push_back(MethodInfo{std::move(name), kind, std::move(invoke)});
        return *this;
    }

    Registry& registry_;
    TypeInfo& info_;
};

}  // namespace engine

#include "engine/reflect/Registry.h"

namespace engine {

// Defined after Registry.h is included because calling Find needs the complete Registry, which is
// only declared above.
template <class T>
template <class B>
    requires std::derived_from<T, B>
TypeBuilder<T>& TypeBuilder<T>::Base() {
    const TypeInfo* base = registry_.Find(std::type_index(typeid(B)));
    if (!base) throw std::logic_error("base of " + info_.name + " must be registered before it");
    info_.base = base;
    return *this;
}

}  // namespace engine
