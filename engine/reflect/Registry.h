#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/reflect/TypeInfo.h"

namespace engine {

template <class T> class TypeBuilder;
namespace detail {
struct ComponentTypeSeed;
}

// Every type the world knows by name: components, assets, records, enums.
// Filled from one explicit list per library, not by static registration.
class Registry {
public:
    Registry() = default;
    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;

    // Registers T under `name` and runs T::Describe when T has one. A
    // component or asset type must name its base there (`t.Base<...>()`), up
    // to `Component` or `Asset`: without it authored calls, links typed by a
    // base and by-name lookups would skip its objects, so it is refused with
    // a std::logic_error naming the type. A type without Describe (no fields,
    // no methods) takes as its base the nearest registered type a default
    // instance of it is.
    template <class T> TypeInfo& Add(std::string name);
    // Registers an enumeration with its names and values.
    template <class E> void Enum(std::string name, std::initializer_list<std::pair<const char*, E>> values) {
        EnumInfo info;
        info.name = std::move(name);
        for (auto& [n, v] : values) info.values.emplace_back(n, static_cast<int>(v));
        enums_[std::type_index(typeid(E))] = std::move(info);
    }
    // The registered info of a component type added by its C++ type,
    // registering an undescribed one on first use (test components and the
    // like) under the nearest registered type that `sample`, an instance of
    // it, is one of. A described type that was never registered is refused.
    const TypeInfo& EnsureComponentType(const detail::ComponentTypeSeed& seed, const Object& sample);

    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index type) const;
    const EnumInfo* FindEnum(std::type_index type) const;
    // Registered types in registration order.
    const std::vector<const TypeInfo*>& types() const { return order_; }

    // Calls a method by name on an object; false when no method of that name
    // accepts the argument.
    bool Invoke(Object& target, std::string_view method, const Variant& arg) const;
    void AssignType(Object& object, const TypeInfo& type) const { SetType(object, type); }

private:
    TypeInfo& Insert(std::string name, std::type_index type);
    // Throws when a component or asset type does not reach its root type.
    void RequireBase(const TypeInfo& info) const;
    // The deepest registered object type that `sample` is an instance of.
    const TypeInfo* NearestRegisteredBase(const Object& sample, const TypeInfo& self) const;
    static void SetType(Object& object, const TypeInfo& type);

    std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> byName_;
    std::unordered_map<std::type_index, TypeInfo*> byType_;
    std::unordered_map<std::type_index, EnumInfo> enums_;
    std::vector<const TypeInfo*> order_;
};

}  // namespace engine

#include "engine/reflect/TypeBuilder.h"

namespace engine {

template <class T> TypeInfo& Registry::Add(std::string name) {
    TypeInfo& info = Insert(std::move(name), typeid(T));
    TypeBuilder<T> builder(*this, info);
    if constexpr (requires(TypeBuilder<T>& b) { T::Describe(b); }) {
        T::Describe(builder);
    } else if (info.create) {
        // Nothing to describe: the base is the nearest registered type its instances are.
        const std::unique_ptr<Object> sample = info.create();
        info.base = NearestRegisteredBase(*sample, info);
    }
    RequireBase(info);
    return info;
}

}  // namespace engine
