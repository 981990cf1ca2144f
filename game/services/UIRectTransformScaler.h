#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

// Sizes a UI rectangle of a fixed aspect to its parent each time it is
// enabled: by the parent's height up to a 2:1 parent, by its width beyond.
class UIRectTransformScaler : public engine::Component {
public:
    // The rectangle sized; this object's own when not authored.
    engine::Ref<engine::RectTransform> rect;
    // Width / height of the rectangle.
    float aspectRatio = 1;
    // Result: the parent was wider than 2:1, so the width decided.
    bool scaleByWidth = false;
    // Result: the parent's width / height.
    float screenAspectRatio = 0;

    void OnEnable() override;

    static void Describe(engine::TypeBuilder<UIRectTransformScaler>& t);
};

}  // namespace game
