#pragma once

#include "engine/core/Component.h"

namespace engine {

// Settings for a whole UI subtree: its alpha, whether its selectables take
// input, and whether raycasts can hit it. Nested groups multiply alpha and
// combine the switches unless a group ignores its parents.
class CanvasGroup : public Component {
public:
    // 0..1, multiplies the alpha of everything below.
    float alpha = 1;
    // Off: selectables below take no input and show their disabled tint.
    bool interactable = true;
    // Off: pointer raycasts pass through everything below (a dragged item over drop targets).
    bool blocksRaycasts = true;
    // On: the groups above this one are not combined with it.
    bool ignoreParentGroups = false;

    static void Describe(TypeBuilder<CanvasGroup>& t);
};

// What the enabled groups above (and on) an object combine to.
struct GroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};
class GameObject;
GroupState GroupStateOf(const GameObject& object);

}  // namespace engine
