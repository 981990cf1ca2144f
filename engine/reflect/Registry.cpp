/*
 * Keeps the table of run-time types and uses it to look types up, tag objects with them and call
 * methods by name. Insert fills three indexes that must stay in step: the name map owns each
 * TypeInfo, the other two hold raw pointers to it. A component made from its C++ type passes
 * through AssignComponentType, which can register the type on the spot, while one made by name
 * must already be registered. Field and method lookups climb the base chain, so they see inherited
 * members only if base is set.
 */
#include "engine/reflect/Registry.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

const char* ArgKindName(ArgKind kind) {
    switch (kind) {
        case ArgKind::None: return "none";
        case ArgKind::Bool: return "bool";
        case ArgKind::Int: return "int";
        case ArgKind::Float: return "float";
        case ArgKind::String: return "string";
        case ArgKind::Object: return "object";
        case ArgKind::Asset: return "asset";
    }
    return "?";
}

std::string Object::typeName() const { return type_ ? type_->name : "?"; }

// Both duplicate checks run before anything is stored, so a refused type leaves the indexes as
// they were. The reference stays valid as more types are added, because each TypeInfo is a
// separate heap object.
TypeInfo& Registry::Insert(std::string name, std::type_index type) {
    if (byName_.count(name)) throw std::logic_error("type registered twice: " + name);
    if (byType_.count(type)) throw std::logic_error("C++ type registered twice, second name: " + name);
    auto info = std::make_unique<TypeInfo>();
    info->name = name;
    info->type = type;
    // Taken before info is moved into the map, since the unique_ptr is null afterwards.
    TypeInfo* raw = info.get();
    byName_.emplace(std::move(name), std::move(info));
    byType_[type] = raw;
    order_.push_back(raw);
    return *raw;
}

void Registry::RequireBase(const TypeInfo& info) const {
    // Types that are neither component nor asset have no root to reach and pass, as do the two
    // roots themselves.
    const char* root = info.isComponent ? "Component" : info.isAsset ? "Asset" : nullptr;
    if (!root || info.name == root) return;
    const TypeInfo* rootType = Find(root);
    if (!rootType) throw std::logic_error(std::string(root) + " must be registered before " + info.name);
    if (!info.IsA(*rootType))
        throw std::logic_error(info.name + " names no base reaching " + root + ": its Describe must call t.Base<...>()");
}

const TypeInfo* Registry::NearestRegisteredBase(const Object& sample, const TypeInfo& self) const {
    const TypeInfo* nearest = nullptr;
    std::size_t nearestDepth = 0;
    for (const TypeInfo* t : order_) {
        // The type being registered is already in order_ and would match its own sample, so it is
        // skipped to keep it from becoming its own base.
        if (t == &self || !t->isInstance || !t->isInstance(&sample)) continue;
        std::size_t depth = 0;
        // Depth counts the type itself: one with two bases above it has depth 3 and beats its
        // parent with 2. On a tie the earlier registered type stays.
        for (const TypeInfo* b = t; b; b = b->base) ++depth;
        if (depth > nearestDepth) {
            nearest = t;
            nearestDepth = depth;
        }
    }
    return nearest;
}

const TypeInfo& Registry::EnsureComponentType(const detail::ComponentTypeSeed& seed, const Object& sample) {
    if (const TypeInfo* found = Find(seed.type)) return *found;
    // The C++ name is whatever the compiler supplies, and the "~" sets it apart from names given
    // to Add.
    const std::string name = std::string("~") + seed.type.name();
    if (seed.described)
        throw std::logic_error("the described type " + name + " is added by its C++ type before it was registered");
    TypeInfo& info = Insert(name, seed.type);
    info.isObject = true;
    info.isComponent = true;
    info.create = seed.create;
    info.upcast = seed.upcast;
    info.isInstance = seed.isInstance;
    info.frameHooks = seed.frameHooks;
    // The base has to be set before RequireBase, which follows it up to Component.
    info.base = NearestRegisteredBase(sample, info);
    RequireBase(info);
    return info;
}

void detail::AssignComponentType(World& world, Component& component, const ComponentTypeSeed& seed) {
    Registry& registry = world.registry();
    registry.AssignType(component, registry.EnsureComponentType(seed, component));
}

std::unique_ptr<Component> detail::CreateRegisteredComponent(World& world, std::string_view typeName) {
    const TypeInfo* type = world.registry().Find(typeName);
    // An unknown name, a type that is not a component and one without a create function all give
    // null, not an exception.
    if (!type || !type->isComponent || !type->create) return nullptr;
    std::unique_ptr<Object> made = type->create();
    world.registry().AssignType(*made, *type);
    // A unique_ptr<Object> does not convert to a unique_ptr<Component>, so ownership is released
    // and wrapped again. The isComponent test above is what justifies the static_cast.
    return std::unique_ptr<Component>(static_cast<Component*>(made.release()));
}

const TypeInfo* Registry::Find(std::string_view name) const {
    // The map's transparent std::less<> allows the search with a string_view, without building a
    // std::string.
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second.get();
}

const TypeInfo* Registry::Find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

const EnumInfo* Registry::FindEnum(std::type_index type) const {
    auto it = enums_.find(type);
    return it == enums_.end() ? nullptr : &it->second;
}

void Registry::SetType(Object& object, const TypeInfo& type) {
    // The object keeps only a pointer, so the registry must outlive any use of the object's type.
    object.type_ = &type;
    // The frame's passes read the hooks off the component, not its type.
    if (type.isComponent) static_cast<Component&>(object).frameHooks_ = type.frameHooks;
}

namespace {

// How well a call's argument fits a method's parameter: 2 exact, 1 convertible, 0 not.
int Fit(ArgKind param, ArgKind arg) {
    if (param == arg) return 2;
    if (param == ArgKind::None) return 1;  // an argument a method does not take is dropped
    if ((param == ArgKind::Float && arg == ArgKind::Int) || (param == ArgKind::Int && arg == ArgKind::Float) ||
        (param == ArgKind::Int && arg == ArgKind::Bool) || (param == ArgKind::Bool && arg == ArgKind::Int))
        return 1;
    return 0;
}

}  // namespace

// Returns false for an object with no type as well as for a method that does not fit.
bool Registry::Invoke(Object& target, std::string_view method, const Variant& arg) const {
    const TypeInfo* type = target.type();
    if (!type) return false;
    const MethodInfo* best = nullptr;
    int bestFit = 0;
    for (const MethodInfo* m : type->FindMethods(method)) {
        int fit = Fit(m->arg, KindOf(arg));
        // Zero never wins because bestFit starts there. The strict comparison lets the first of
        // equal fits stand, and FindMethods lists derived types first, so a derived method wins
        // over a base one. For an int argument, an int overload (2) beats a float one (1).
        if (fit > bestFit) {
            best = m;
            bestFit = fit;
        }
    }
    if (!best) return false;
    best->invoke(target, arg);
    return true;
}

// ---- TypeInfo ----

const std::pair<std::string, int>* EnumInfo::FindName(std::string_view n) const {
    for (const auto& v : values)
        if (v.first == n) return &v;
    return nullptr;
}

const std::pair<std::string, int>* EnumInfo::FindValue(int value) const {
    for (const auto& v : values)
        if (v.second == value) return &v;
    return nullptr;
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName, const TypeInfo** owner) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (const FieldInfo& f : t->fields)
            if (f.name == fieldName) {
                // Written only on a match; when the search fails, the caller's owner keeps its old
                // value.
                if (owner) *owner = t;
                return &f;
            }
    return nullptr;
}

// Keeps base methods that a derived type also declares, ordered from the most derived type to the
// root; Invoke relies on that order.
std::vector<const MethodInfo*> TypeInfo::FindMethods(std::string_view methodName) const {
    std::vector<const MethodInfo*> out;
    for (const TypeInfo* t = this; t; t = t->base)
        for (const MethodInfo& m : t->methods)
            if (m.name == methodName) out.push_back(&m);
    return out;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName, ArgKind kind, bool anyKind) const {
    for (const MethodInfo* m : FindMethods(methodName))
        if (anyKind || m->arg == kind) return m;
    return nullptr;
}

void TypeInfo::ForEachField(const std::function<void(const TypeInfo&, const FieldInfo&)>& f) const {
    std::vector<const TypeInfo*> chain;
    for (const TypeInfo* t = this; t; t = t->base) chain.push_back(t);
    // The chain was gathered from derived to root, so reversing it visits base fields before those
    // of the derived type.
    std::reverse(chain.begin(), chain.end());
    for (const TypeInfo* t : chain)
        for (const FieldInfo& field : t->fields) f(*t, field);
}

}  // namespace engine
