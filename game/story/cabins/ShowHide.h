#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// The cabins' scripts show and hide many optional links: one that is absent
// or destroyed is passed over.

inline void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->SetActive(shown);
}

inline void Show(const std::vector<engine::Ref<engine::GameObject>>& objects, bool shown) {
    for (const engine::Ref<engine::GameObject>& object : objects) Show(object, shown);
}

// The object a component sits on (an interaction's, an animator's).
template <class C> void ShowObjectOf(const engine::Ref<C>& component, bool shown) {
    if (C* c = component.get()) c->gameObject().SetActive(shown);
}

template <class C> void ShowObjectsOf(const std::vector<engine::Ref<C>>& components, bool shown) {
    for (const engine::Ref<C>& component : components) ShowObjectOf(component, shown);
}

}  // namespace game
