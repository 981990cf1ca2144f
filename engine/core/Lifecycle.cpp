/*
 * Drives objects and components through creation, enabling, disabling and destruction, calling
 * each hook when the flags allow it. Activation marks whole trees active before running hooks from
 * parent to child; deactivation clears each object's flag before its hooks. Destruction marks the
 * tree, disables it, calls OnDestroy, unlinks it and only then frees it. The flags `created_`,
 * `enableCalled_` and `destroying_` are set around the hooks so that a hook which calls back in
 * here does not make the same call twice.
 */
#include "engine/core/Lifecycle.h"

#include <algorithm>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/EraseFromEnd.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/task/RoutineScheduler.h"

namespace engine {
namespace {

// A standard exception from a hook is logged and reported to the world instead of passed on, so
// one failing component does not stop the pass over the others. The flags set before the call stay
// set, so a failed hook is not retried.
template <class F> void Guarded(Component& c, const char* hook, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        std::string line = std::string(hook) + " of " + c.gameObject().name + "/" + c.typeName() + " failed: " + e.what();
        Log::Error(line);
        if (World* w = World::Current()) w->ReportUncaughtError(line);
    }
}

}  // namespace

void Lifecycle::CallEnable(Component& c, World& world) {
    // Set before the hook, so that a change of `enabled_` inside OnEnable is seen by
    // EnabledChanged as coming from the enabled state. The start is queued first too, and stays
    // queued if OnEnable throws.
    c.enableCalled_ = true;
    if (!c.started_) world.NoteStartPending(c);
    Guarded(c, "OnEnable", [&] { c.OnEnable(); });
}

void Lifecycle::CallDisable(Component& c) {
    c.enableCalled_ = false;
    Guarded(c, "OnDisable", [&] { c.OnDisable(); });
}

// Parents land before their descendants; FreeObjects relies on this when it walks the list
// backwards.
void Lifecycle::CollectDepthFirst(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    for (Transform* child : object.transform().children()) CollectDepthFirst(child->gameObject(), out);
}

void Lifecycle::DisablePass(World& world, const std::vector<GameObject*>& objects) {
    for (GameObject* o : objects) {
        SetActiveInHierarchy(*o, false);
        // Walks a copy, because a hook that adds a component would change the list being walked.
        for (Component* c : std::vector<Component*>(o->components_)) {
            if (c->enableCalled_) CallDisable(*c);
            // Runs for disabled components too, since their routines have to end with the object
            // as well.
            world.routines().StopAllOf(*c);
        }
    }
}

void Lifecycle::DestroyPass(const std::vector<GameObject*>& objects) {
    for (GameObject* o : objects) {
        o->destroying_ = true;
        for (Component* c : std::vector<Component*>(o->components_)) {
            if (c->destroying_) continue;
            c->destroying_ = true;
            // OnDestroy answers OnCreated: a component whose object was never active has had
            // neither.
            if (c->created_) Guarded(*c, "OnDestroy", [&] { c->OnDestroy(); });
        }
    }
}

void Lifecycle::FreeObjects(World& world, const std::vector<GameObject*>& objects) {
    // Children before parents, components before their object.
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
        GameObject* o = *it;
        for (auto c = o->components_.rbegin(); c != o->components_.rend(); ++c) {
            world.routines().StopAllOf(**c);
            world.objects().Remove((*c)->objectId());
        }
        o->components_.clear();
        o->transform_ = nullptr;
        world.objects().Remove(o->objectId());
    }
}

bool Lifecycle::ParentActive(const GameObject& object) {
    const Transform* parent = object.transform().parent();
    if (parent) return parent->gameObject().activeInHierarchy_;
    // A root has no parent to ask, so belonging to a scene stands in for an active one.
    return object.scene_ != nullptr && !object.destroying_;
}

void Lifecycle::SetActiveInHierarchy(GameObject& object, bool active) {
    object.activeInHierarchy_ = active;
    for (Component* c : object.components_) c->objectActive_ = active;
}

void Lifecycle::MarkActive(GameObject& object) {
    SetActiveInHierarchy(object, true);
    object.everActivated_ = true;
    for (Transform* child : object.transform().children()) {
        GameObject& o = child->gameObject();
        if (o.activeSelf_ && !o.activeInHierarchy_ && !o.destroying_) MarkActive(o);
    }
}

void Lifecycle::RunActivationHooks(GameObject& object, World& world) {
    // Goes by index and reads the size again each turn, as a hook may add components. One added
    // that way already got its hooks in Attached, and its flags keep them from running twice here.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        if (!object.activeInHierarchy_) return;  // a hook deactivated it
        Component& c = *object.components_[i];
        if (c.destroying_) continue;
        if (!c.created_) {
            c.created_ = true;
            Guarded(c, "OnCreated", [&] { c.OnCreated(); });
        }
        // Tested after OnCreated, which may have disabled the component or deactivated the object.
        if (c.enabled_ && !c.enableCalled_ && object.activeInHierarchy_) CallEnable(c, world);
    }
    std::vector<Transform*> children = object.transform().children();
    for (Transform* child : children) {
        if (!object.activeInHierarchy_) return;
        GameObject& o = child->gameObject();
        // An earlier hook may have deactivated, destroyed or moved this child; one that now has
        // another parent is left out here.
        if (o.activeInHierarchy_ && !o.destroying_ && child->parent() == &object.transform()) RunActivationHooks(o, world);
    }
}

void Lifecycle::Activate(GameObject& object) { ActivateAll({&object}); }

void Lifecycle::ActivateAll(const std::vector<GameObject*>& roots) {
    // Every object of the trees counts as active before the first hook runs,
    // so that a component's creation step can find any other of the load.
    std::vector<GameObject*> marked;
    // A root inside a tree marked earlier in this loop is already active, so it is skipped and its
    // hooks run once.
    for (GameObject* root : roots)
        if (!root->activeInHierarchy_ && root->activeSelf_ && ParentActive(*root)) {
            MarkActive(*root);
            marked.push_back(root);
        }
    World& world = *World::Current();
    for (GameObject* root : marked) RunActivationHooks(*root, world);
}

void Lifecycle::Deactivate(GameObject& object) {
    // Also ends the recursion at children that are already inactive, whose subtrees need no calls.
    if (!object.activeInHierarchy_) return;
    World& world = *World::Current();
    SetActiveInHierarchy(object, false);
    for (Component* c : std::vector<Component*>(object.components_)) {
        if (c->enableCalled_) CallDisable(*c);
        world.routines().StopAllOf(*c);
    }
    std::vector<Transform*> children = object.transform().children();
    for (Transform* child : children) Deactivate(child->gameObject());
}

void Lifecycle::Attached(Component& c) {
    GameObject& object = c.gameObject();
    // Nothing is lost on an inactive object: `created_` stays false, and RunActivationHooks makes
    // the calls when the object becomes active.
    if (!object.activeInHierarchy_) return;
    World& world = *World::Current();
    c.created_ = true;
    Guarded(c, "OnCreated", [&] { c.OnCreated(); });
    if (c.enabled_ && !c.enableCalled_ && object.activeInHierarchy_) CallEnable(c, world);
}

void Lifecycle::EnabledChanged(Component& c) {
    GameObject& object = c.gameObject();
    if (!object.activeInHierarchy_ || !c.created_ || c.destroying_) return;
    // Comparing the switch with the last call made keeps OnEnable and OnDisable alternating;
    // setting the same value twice calls nothing.
    if (c.enabled_ && !c.enableCalled_) CallEnable(c, *World::Current());
    else if (!c.enabled_ && c.enableCalled_) CallDisable(c);
}

void Lifecycle::DestroyNow(World& world, GameObject& object) {
    if (object.destroying_) return;  // already on its way out (a parent is being destroyed)
    std::vector<GameObject*> objects;
    CollectDepthFirst(object, objects);
    // Marked first, so that nothing a disable hook does can switch these back on.
    for (GameObject* o : objects) o->destroying_ = true;
    DisablePass(world, objects);
    DestroyPass(objects);
    // Out of the frame order and unlinked from the parent or the scene, then freed.
    world.LeaveOrder(objects);
    // The links are cut only after the hooks, so OnDisable and OnDestroy can still reach the
    // parent.
    if (Transform* parent = object.transform().parent()) {
        EraseFromEnd(parent->children_, &object.transform());
        object.transform().parent_ = nullptr;
    } else if (object.scene_) {
        EraseFromEnd(object.scene_->roots_, &object);
    }
    FreeObjects(world, objects);
}

void Lifecycle::DestroyNow(World& world, Component& c) {
    if (c.destroying_) return;
    if (dynamic_cast<Transform*>(&c)) {
        Log::Warning("a transform cannot be destroyed on its own (", c.gameObject().name, ")");
        return;
    }
    if (c.enableCalled_) CallDisable(c);
    world.routines().StopAllOf(c);
    // Set before OnDestroy, so that destroying the component again from inside that hook returns
    // at the top.
    c.destroying_ = true;
    if (c.created_) Guarded(c, "OnDestroy", [&] { c.OnDestroy(); });
    // The order and the object's list hold plain pointers, so both let go of the component before
    // it is removed from the object table.
    world.LeaveOrder(c);
    EraseFromEnd(c.gameObject().components_, &c);
    world.objects().Remove(c.objectId());
}

void Lifecycle::DestroyScene(World& world, Scene& scene) {
    std::vector<GameObject*> objects;
    for (GameObject* root : scene.roots_) CollectDepthFirst(*root, objects);
    for (GameObject* o : objects) o->destroying_ = true;
    DisablePass(world, objects);
    DestroyPass(objects);
    scene.roots_.clear();
    // The whole order is marked for rebuilding here, where DestroyNow cuts out a single tree.
    world.MarkOrderDirty();
    FreeObjects(world, objects);
}

// Runs no hooks and stops no component early, so it suits only trees whose components never got
// OnCreated; on others OnDisable and OnDestroy would be skipped.
void Lifecycle::FreeUnactivated(World& world, GameObject& object) {
    std::vector<GameObject*> objects;
    CollectDepthFirst(object, objects);
    world.LeaveOrder(objects);
    if (Transform* parent = object.transform().parent()) EraseFromEnd(parent->children_, &object.transform());
    else if (object.scene_) EraseFromEnd(object.scene_->roots_, &object);
    FreeObjects(world, objects);
}

}  // namespace engine
