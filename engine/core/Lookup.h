#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

// The first component of type T (or a subtype) on an active object, enabled
// or not, in frame order; null when there is none.
template <class T> T* FindFirst() {
    World* world = World::Current();
    if (!world) return nullptr;
    for (Component* c : world->FrameOrder())
        if (c->gameObject().activeInHierarchy())
            if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
}

// Every such component, in frame order.
template <class T> std::vector<T*> FindAll() {
    std::vector<T*> out;
    World* world = World::Current();
    if (!world) return out;
    for (Component* c : world->FrameOrder())
        if (c->gameObject().activeInHierarchy())
            if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    return out;
}

// Including components on inactive objects (for scene-wide upkeep such as
// finding every sound source).
template <class T> std::vector<T*> FindAllIncludingInactive() {
    std::vector<T*> out;
    World* world = World::Current();
    if (!world) return out;
    for (Component* c : world->FrameOrder())
        if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    return out;
}

}  // namespace engine
