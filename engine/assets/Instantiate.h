#pragma once

#include <concepts>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine {

class Prefab;
class Transform;

// Copies of object trees. A copy of a live object copies every described
// field, and links that point inside the copied tree are moved onto the
// copies. The copy is named "<name>(Clone)" and goes through the lifecycle
// like any new object. Under a parent, local values are kept; with a
// position and rotation, those are world values.
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);

// Copies the component's object and returns the copy's matching component.
template <class T>
    requires std::derived_from<T, Component>
T* Instantiate(const T& component, Transform* parent = nullptr) {
    const GameObject& original = component.gameObject();
    std::size_t index = 0;
    while (index < original.components().size() && original.components()[index] != &component) ++index;
    GameObject* copy = Instantiate(original, parent);
    if (!copy || index >= copy->components().size()) return nullptr;
    return dynamic_cast<T*>(copy->components()[index]);
}

}  // namespace engine
