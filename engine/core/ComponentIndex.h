#pragma once

#include <cstddef>
#include <typeinfo>
#include <typeindex>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneOrder.h"
#include "engine/core/World.h"

namespace engine {

// The components of a few kinds the engine looks up every frame (the main
// camera, the audio listener, the root canvases), each kind's list in frame
// order, on inactive objects too: what a walk of the frame order would pick
// by type, kept up to date change by change instead.
//
// It follows the frame order as the frame's pass lists do: a rebuilt order
// rebuilds a kind's list at its next use, what the order gained at its end is
// checked and added at the list's end, and what is cut out of the order is
// cut out of the lists where it stands. A kind is indexed from its first use;
// each indexed kind costs one type check of every component the order gains.
class ComponentIndex {
public:
    using Matches = bool (*)(const Component&);

    // The listed components `matches` accepts, brought up to `order` (the
    // world's frame order, just brought up to date).
    const std::vector<Component*>& Of(std::type_index kind, Matches matches, const std::vector<Component*>& order);
    // The frame order was rebuilt: every position may have changed.
    void MarkDirty();
    // Components cut out of the frame order.
    void Removed(const SceneOrder::Cut& cut);

private:
    struct Kind {
        Kind(std::type_index t, Matches m) : type(t), matches(m) {}
        std::type_index type;
        Matches matches;
        bool dirty = true;
        std::size_t listed = 0;              // how much of the frame order the list covers
        std::vector<Component*> components;  // in frame order
        std::vector<std::size_t> positions;  // each one's place in the frame order
    };
    std::vector<Kind> kinds_;
};

// The components of type T (or a subtype) in the world's frame order, on
// inactive objects too: FrameOrder picked by type, from the world's index.
template <class T> const std::vector<Component*>& IndexedComponents(World& world) {
    const std::vector<Component*>& order = world.FrameOrder();
    return world.Local<ComponentIndex>().Of(
        typeid(T), [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; }, order);
}

// The lookups of Lookup.h for the few kinds the engine looks up every frame,
// from the world's index of the kind instead of a walk of the scene: the
// same components in the same order.

// The first component of type T (or a subtype) on an active object that
// `pick` accepts, in frame order; null when there is none.
template <class T, class Pick> T* FindFirstIndexed(Pick&& pick) {
    World* world = World::Current();
    if (!world) return nullptr;
    for (Component* c : IndexedComponents<T>(*world))
        if (c->gameObject().activeInHierarchy())
            if (T& t = *static_cast<T*>(c); pick(t)) return &t;
    return nullptr;
}

// Every component of type T (or a subtype) on an active object, in frame order.
template <class T> std::vector<T*> FindAllIndexed() {
    std::vector<T*> out;
    World* world = World::Current();
    if (!world) return out;
    for (Component* c : IndexedComponents<T>(*world))
        if (c->gameObject().activeInHierarchy()) out.push_back(static_cast<T*>(c));
    return out;
}

}  // namespace engine
