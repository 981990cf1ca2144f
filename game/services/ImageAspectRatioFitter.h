#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

// Sizes an image and its scroll view from a holder's height, when created.
class ImageAspectRatioFitter : public engine::Component {
public:
    // The holder whose height h is used.
    engine::Ref<engine::RectTransform> transformObject;
    // The scroll view sized (h × ratio × aspectRatio2, h × ratio).
    engine::Ref<engine::RectTransform> scrollView;
    // Width / height of this image: it gets (h × aspectRatio, h).
    float aspectRatio = 1;
    // Width / height of the scroll view.
    float aspectRatio2 = 1;
    // Scroll view height / holder height.
    float scrollHieghtToHolderHeightRatio = 1;

    void OnCreated() override;

    static void Describe(engine::TypeBuilder<ImageAspectRatioFitter>& t);
};

}  // namespace game
