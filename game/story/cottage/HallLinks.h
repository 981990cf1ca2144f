#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// The hall's scripts show and hide many authored links, some of them
// objects and some components whose object is meant; an absent link is
// passed over (the scene must provide it, and a missing one shows as a
// missing object, not as a crash).
inline void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->SetActive(shown);
}
template <class C> void SetShown(const engine::Ref<C>& component, bool shown) {
    if (C* c = component.get()) c->gameObject().SetActive(shown);
}
template <class T> void SetAllShown(const std::vector<engine::Ref<T>>& links, bool shown) {
    for (const engine::Ref<T>& link : links) SetShown(link, shown);
}

}  // namespace game
