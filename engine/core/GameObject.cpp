/*
 * Implements parent and scene queries, the active switch, attaching components, and searches by
 * name or tag. SetActive and AttachComponent record the change on the object first and then hand
 * over to Lifecycle, which runs the hooks. The searches walk the world's object order, skip
 * inactive objects, and return null or an empty list without a world.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name) { return World::Current()->CreateGameObject(std::move(name)); }

GameObject* GameObject::parentObject() const {
    Transform* parent = transform_ ? transform_->parent() : nullptr;
    return parent ? &parent->gameObject() : nullptr;
}

Scene* GameObject::scene() const {
    const GameObject* root = this;
    while (GameObject* p = root->parentObject()) root = p;
    return root->scene_;
}

bool GameObject::IsDying(const Component* c) { return c->destroying_; }

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    if (destroying_) return;  // being torn down: the switch is kept but nothing runs
    if (value) {
        // Under an inactive parent only the switch changes; the hooks run later, when the parent's
        // activation reaches this object.
        if (Lifecycle::ParentActive(*this) && !activeInHierarchy_) Lifecycle::Activate(*this);
    } else {
        Lifecycle::Deactivate(*this);
    }
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> component) {
    World& world = *World::Current();
    component->gameObject_ = this;
    // Copied here because Lifecycle updates this flag only on components already in the list.
    component->objectActive_ = activeInHierarchy_;
    Component* raw = static_cast<Component*>(world.objects().Add(std::move(component)));
    components_.push_back(raw);
    world.OrderChangedWithin(*this);
    // Comes last: on an active object this runs OnCreated and perhaps OnEnable at once, and those
    // hooks may look the component up through its object.
    Lifecycle::Attached(*raw);
    return raw;
}

Component* GameObject::AddComponent(std::string_view typeName) {
    std::unique_ptr<Component> made = detail::CreateRegisteredComponent(*World::Current(), typeName);
    if (!made) {
        Log::Warning("AddComponent: no component type named ", typeName);
        return nullptr;
    }
    return AttachComponent(std::move(made));
}

void GameObject::CollectInChildren(std::vector<const GameObject*>& out, bool includeInactive) const {
    // An inactive object drops its whole subtree from the result, not just itself.
    if (!includeInactive && !activeInHierarchy_) return;
    out.push_back(this);
    for (const Transform* child : transform_->children())
        child->gameObject().CollectInChildren(out, includeInactive);
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    World* world = World::Current();
    if (!world) return nullptr;
    std::string_view first = nameOrPath.substr(0, nameOrPath.find('/'));
    // `a/b/c` splits into `a` and `b/c`. With no slash, or nothing after it, the rest is empty and
    // the object itself is the match.
    std::string_view rest = first.size() < nameOrPath.size() ? nameOrPath.substr(first.size() + 1) : std::string_view{};
    // Called to bring the order up to date before the walk; the returned list is not needed.
    world->FrameOrder();
    for (GameObject* o : world->ObjectOrder()) {
        if (!o->activeInHierarchy_ || o->name != first) continue;
        if (rest.empty()) return o;
        // If the path leads nowhere below this object, or to an inactive one, the search goes on
        // with the next object of the same first name.
        Transform* t = o->transform().Find(rest);
        if (t && t->gameObject().activeInHierarchy_) return &t->gameObject();
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view t) {
    World* world = World::Current();
    if (!world) return nullptr;
    world->FrameOrder();
    for (GameObject* o : world->ObjectOrder())
        if (o->activeInHierarchy_ && o->tag == t) return o;
    return nullptr;
}

std::vector<GameObject*> GameObject::FindAllWithTag(std::string_view t) {
    std::vector<GameObject*> out;
    World* world = World::Current();
    if (!world) return out;
    world->FrameOrder();
    for (GameObject* o : world->ObjectOrder())
        if (o->activeInHierarchy_ && o->tag == t) out.push_back(o);
    return out;
}

}  // namespace engine
