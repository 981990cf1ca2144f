#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/FrameHooks.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class Component;
class Transform;
class Scene;
class World;

// A scene object: a name, a tag, a layer, an active switch, a transform and
// an ordered list of components. Made by the world or the scene loader.
class GameObject : public Object {
public:
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    // Physics and rendering layer, 0..31.
    int layer = 0;

    // Creates an empty, active object at the root of the active scene.
    static GameObject* Create(std::string name = "GameObject");
    // The first active object with this name; "a/b" walks children by name.
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindAllWithTag(std::string_view tag);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Its destruction has begun (a Destroy coming due, or its scene unloading).
    bool isBeingDestroyed() const { return destroying_; }
    void SetActive(bool value);
    bool CompareTag(std::string_view t) const { return tag == t; }

    Transform& transform() const { return *transform_; }
    // The parent's object; null for a root.
    GameObject* parentObject() const;
    Scene* scene() const;

    const std::vector<Component*>& components() const { return components_; }
    template <class T> T* GetComponent() const {
        for (Component* c : components_)
            if (auto* t = dynamic_cast<T*>(c); t && !IsDying(c)) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (Component* c : components_)
            if (auto* t = dynamic_cast<T*>(c); t && !IsDying(c)) out.push_back(t);
        return out;
    }
    // This object first, then descendants depth-first; inactive ones only when asked.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object first, then its ancestors.
    template <class T> T* GetComponentInParent() const;

    // Adds a component; on an active object it gets OnCreated and OnEnable at once.
    template <class T> T* AddComponent();
    // Adds a component of a registered type by name; null when unknown.
    Component* AddComponent(std::string_view typeName);

private:
    friend class World;
    friend class Lifecycle;
    friend class Transform;
    friend class SceneBuilder;
    friend class Cloner;

    static bool IsDying(const Component* c);
    Component* AttachComponent(std::unique_ptr<Component> component);
    void CollectInChildren(std::vector<const GameObject*>& out, bool includeInactive) const;

    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool everActivated_ = false;  // set once the lifecycle has seen this object active
    bool destroying_ = false;
    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;  // for root objects; children take their root's
    std::vector<Component*> components_;
};

}  // namespace engine

#include "engine/core/World.h"

namespace engine {

namespace detail {
// What the type registry needs to know of a component type added by its C++
// type: it registers one that nothing registered yet, on first use (test
// components), as a type without fields or methods under the nearest
// registered type its instances are. The registry sits above the core, so
// the core hands it this instead of including it.
struct ComponentTypeSeed {
    std::type_index type = typeid(void);
    std::unique_ptr<Object> (*create)() = nullptr;
    void* (*upcast)(Object*) = nullptr;
    bool (*isInstance)(const Object*) = nullptr;
    // The type has a Describe: registering it is the type list's job, not a first use's.
    bool described = false;
    // The per-frame hooks the type overrides.
    std::uint8_t frameHooks = kAllFrameHooks;

    template <class T> static ComponentTypeSeed Of() {
        ComponentTypeSeed s;
        s.type = typeid(T);
        s.create = [] { return std::unique_ptr<Object>(std::make_unique<T>()); };
        s.upcast = [](Object* o) -> void* { return static_cast<T*>(o); };
        s.isInstance = [](const Object* o) { return dynamic_cast<const T*>(o) != nullptr; };
        s.described = requires(TypeBuilder<T>& b) { T::Describe(b); };
        s.frameHooks = FrameHooksOf<T>();
        return s;
    }
};
// Gives `component` its registered type, registering it first as above;
// throws std::logic_error for a described type that was never registered.
// Defined by the registry.
void AssignComponentType(World& world, Component& component, const ComponentTypeSeed& seed);
// A new component of the registered component type `typeName`, with its
// type assigned; null when there is no such component type. Defined by the registry.
std::unique_ptr<Component> CreateRegisteredComponent(World& world, std::string_view typeName);
}  // namespace detail

template <class T> T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<const GameObject*> objects;
    CollectInChildren(objects, includeInactive);
    for (const GameObject* o : objects)
        if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
}

template <class T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<const GameObject*> objects;
    CollectInChildren(objects, includeInactive);
    std::vector<T*> out;
    for (const GameObject* o : objects)
        for (T* t : o->GetComponents<T>()) out.push_back(t);
    return out;
}

template <class T> T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parentObject())
        if (T* c = o->GetComponent<T>()) return c;
    return nullptr;
}

template <class T> T* GameObject::AddComponent() {
    static const detail::ComponentTypeSeed seed = detail::ComponentTypeSeed::Of<T>();
    auto component = std::make_unique<T>();
    detail::AssignComponentType(*World::Current(), *component, seed);
    return static_cast<T*>(AttachComponent(std::move(component)));
}

}  // namespace engine

#include "engine/core/Transform.h"
