#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class RectTransform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

// Scales UI rectangles with a reference rectangle's height, every frame.
class UIScaler : public engine::Component {
public:
    // The rectangles scaled.
    std::vector<engine::Ref<engine::RectTransform>> rects;
    // The reference rectangle (usually the screen-sized canvas).
    engine::Ref<engine::RectTransform> screen;
    // The reference height at which the scale is 1, in canvas units.
    float heightRef = 1080;
    // Result: the scale given to every rectangle.
    engine::Vector3 scale = engine::Vector3::one();

    void OnFrame() override;

    static void Describe(engine::TypeBuilder<UIScaler>& t);
};

}  // namespace game
