/*
 * Flattens the scene trees into one list of objects and one of components, and keeps both in step
 * with changes as cheaply as it can. Update() either walks every scene again or only appends the
 * roots the last scene has gained, counted by listedRoots_. Removals cut a stretch out of the
 * lists, and fall back to a rebuild when the lists do not match the tree. Changes to trees not
 * walked yet are ignored, since the walk will pick them up.
 */
#include "engine/core/SceneOrder.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

const GameObject& RootOf(const GameObject& object) {
    const GameObject* root = &object;
    while (const GameObject* p = root->parentObject()) root = p;
    return *root;
}

// The position of `item` in `list`, searched from the end (what is cut out
// is mostly what was made last); `list.size()` when absent.
template <class T> std::size_t FindFromEnd(const std::vector<T*>& list, const T* item) {
    for (std::size_t i = list.size(); i-- > 0;)
        if (list[i] == item) return i;
    return list.size();
}

// Cuts `run` out of `list` where it stands as one stretch; false when it
// does not stand there so.
template <class T> bool CutRun(std::vector<T*>& list, const std::vector<T*>& run, std::size_t& at) {
    // `run` must not be empty. When its first item is absent, `at` equals the list size, so the
    // bounds test fails before the comparison reads past the end.
    at = FindFromEnd(list, run.front());
    if (at + run.size() > list.size() || !std::equal(run.begin(), run.end(), list.begin() + static_cast<std::ptrdiff_t>(at)))
        return false;
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(at), list.begin() + static_cast<std::ptrdiff_t>(at + run.size()));
    return true;
}

}  // namespace

// Appends a tree depth-first with a stack of its own instead of recursion. Children are pushed in
// reverse so the first is popped first: A with children B and C gives A, B, everything under B,
// then C.
void SceneOrder::Walk(GameObject& root) {
    stack_.push_back(&root);
    while (!stack_.empty()) {
        GameObject* o = stack_.back();
        stack_.pop_back();
        objects_.push_back(o);
        for (Component* c : o->components())
            if (c != &o->transform()) components_.push_back(c);
        const auto& children = o->transform().children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack_.push_back(&(*it)->gameObject());
    }
}

bool SceneOrder::Update(const std::vector<std::unique_ptr<Scene>>& scenes) {
    const Scene* last = scenes.empty() ? nullptr : scenes.back().get();
    // Appending is right only while the last scene is the one listed and has lost no roots
    // unnoticed; otherwise the count no longer marks where the new roots begin.
    if (dirty_ || last != listedScene_ || (last && listedRoots_ > last->rootObjects().size())) {
        objects_.clear();
        components_.clear();
        for (const auto& scene : scenes)
            for (GameObject* root : scene->rootObjects()) Walk(*root);
        dirty_ = false;
        listedScene_ = last;
        listedRoots_ = last ? last->rootObjects().size() : 0;
        return true;
    }
    if (last) {
        const auto& roots = last->rootObjects();
        for (; listedRoots_ < roots.size(); ++listedRoots_) Walk(*roots[listedRoots_]);
    }
    return false;
}

bool SceneOrder::Listed(const GameObject& object, const Scene* lastScene) const {
    const GameObject& root = RootOf(object);
    const Scene* scene = root.scene();
    if (!scene) return false;
    // Only the last scene can hold roots that are not walked yet, so a tree in another scene
    // counts as listed.
    if (scene != lastScene || scene != listedScene_) return true;
    const auto& roots = scene->rootObjects();
    // Only the roots past the count are compared: with 3 listed out of 5, those at 4 and 3.
    for (std::size_t i = roots.size(); i-- > listedRoots_;)
        if (roots[i] == &root) return false;
    return true;
}

void SceneOrder::ChangedWithin(const GameObject& object, const Scene* lastScene) {
    if (!dirty_ && Listed(object, lastScene)) dirty_ = true;
}

// Must run while the tree is still linked, because its parent and scene tell whether a listed root
// is leaving. The count then drops by one: with 3 roots listed, it becomes 2, so the next root
// added, at index 2, is still walked.
SceneOrder::Cut SceneOrder::RemoveTree(const std::vector<GameObject*>& tree, const Scene* lastScene) {
    if (dirty_ || tree.empty() || !Listed(*tree.front(), lastScene)) return {};
    const GameObject& object = *tree.front();
    Cut cut;
    // Collected in the order Walk() wrote them, so they should stand as one stretch in the
    // component list.
    for (GameObject* o : tree)
        for (Component* c : o->components())
            if (c != &o->transform()) cut.components.push_back(c);
    std::size_t objectAt = 0;
    if (!CutRun(objects_, tree, objectAt) ||
        (!cut.components.empty() && !CutRun(components_, cut.components, cut.position))) {
        dirty_ = true;  // not where the order says: rebuilt at the next use
        return {};
    }
    // A root of the last scene in the lists is about to leave its roots.
    if (!object.parentObject() && object.scene() == listedScene_) --listedRoots_;
    return cut;
}

SceneOrder::Cut SceneOrder::RemoveComponent(Component& component, const Scene* lastScene) {
    if (dirty_ || !Listed(component.gameObject(), lastScene)) return {};
    const std::size_t at = FindFromEnd(components_, &component);
    // The object is listed but this component is not, so the lists cannot be relied on and are
    // rebuilt at the next use.
    if (at == components_.size()) {
        dirty_ = true;
        return {};
    }
    components_.erase(components_.begin() + static_cast<std::ptrdiff_t>(at));
    return {at, {&component}};
}

}  // namespace engine
