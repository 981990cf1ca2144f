#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class Component;
class GameObject;
class Scene;

// The objects and components of a world in frame order (scenes in load
// order, the kept one first; objects depth-first in authored order;
// components in their order on the object, transforms left out), as dense
// lists for lookups and the frame's passes.
//
// A change the order rules may place anywhere (a new parent, a new sibling
// index, a component added to an object already in the order, a scene
// loaded) has the lists rebuilt from the scene trees at their next use.
// Objects made at run time go at the end of the last scene, so their trees
// are walked onto the end instead; destroyed trees and components are cut
// out where they stand.
class SceneOrder {
public:
    // Brought up to date; true when that took a rebuild (every position may
    // have changed), false when at most trees were added at the end.
    bool Update(const std::vector<std::unique_ptr<Scene>>& scenes);
    const std::vector<Component*>& components() const { return components_; }
    const std::vector<GameObject*>& objects() const { return objects_; }

    void MarkDirty() { dirty_ = true; }
    // Something changed inside the tree of `object` (a component added, a
    // child made or moved, the tree just built): nothing to do while that
    // tree is not in the lists yet, a rebuild otherwise.
    void ChangedWithin(const GameObject& object, const Scene* lastScene);

    // What was cut out of the component list: where it stood and what it was.
    // Empty when none of it was in the list.
    struct Cut {
        std::size_t position = 0;
        std::vector<Component*> components;
    };
    // `tree` (the object and its descendants depth-first) is about to be
    // destroyed, still linked where it is.
    Cut RemoveTree(const std::vector<GameObject*>& tree, const Scene* lastScene);
    Cut RemoveComponent(Component& component, const Scene* lastScene);

private:
    // Whether the tree of `object` is in the lists: not while it belongs to
    // no scene, nor while its root is one the last scene gained since.
    bool Listed(const GameObject& object, const Scene* lastScene) const;
    void Walk(GameObject& root);

    bool dirty_ = true;
    std::vector<GameObject*> objects_;
    std::vector<Component*> components_;
    // How many roots of the last scene are in the lists; the rest of its
    // roots were added since, in order, at its end.
    const Scene* listedScene_ = nullptr;
    std::size_t listedRoots_ = 0;
    std::vector<GameObject*> stack_;
};

}  // namespace engine
