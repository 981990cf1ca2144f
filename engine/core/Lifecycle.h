#pragma once

#include <vector>

namespace engine {

class Component;
class GameObject;
class Scene;
class World;

// The activation and destruction rules: which hooks run, in what order, when
// objects become active or inactive, components are enabled or disabled,
// and objects or scenes are destroyed.
class Lifecycle {
public:
    // `object` has just become active in the hierarchy: OnCreated (once) and
    // OnEnable per component, object by object, depth-first.
    static void Activate(GameObject& object);
    // The same for several trees at once (a loaded scene): all are marked
    // active before the first hook of any of them runs.
    static void ActivateAll(const std::vector<GameObject*>& roots);
    // `object` has just stopped being active in the hierarchy: OnDisable,
    // and its components' routines end.
    static void Deactivate(GameObject& object);
    // A component that was just attached to an object.
    static void Attached(Component& component);
    static void EnabledChanged(Component& component);
    // Destroys an object tree or a single component now.
    static void DestroyNow(World& world, GameObject& object);
    static void DestroyNow(World& world, Component& component);
    // Destroys every object of a scene: all OnDisable first, then all OnDestroy.
    static void DestroyScene(World& world, Scene& scene);
    // Frees objects that were built but never activated (a failed load).
    static void FreeUnactivated(World& world, GameObject& object);
    // Whether the object's parent chain is active, so that it may activate.
    static bool ParentActive(const GameObject& object);

private:
    // Sets the object's activeInHierarchy and its components' copy of it.
    static void SetActiveInHierarchy(GameObject& object, bool active);
    static void MarkActive(GameObject& object);
    static void RunActivationHooks(GameObject& object, World& world);
    static void CallEnable(Component& c, World& world);
    static void CallDisable(Component& c);
    static void CollectDepthFirst(GameObject& object, std::vector<GameObject*>& out);
    static void DisablePass(World& world, const std::vector<GameObject*>& objects);
    static void DestroyPass(const std::vector<GameObject*>& objects);
    static void FreeObjects(World& world, const std::vector<GameObject*>& objects);
};

}  // namespace engine
