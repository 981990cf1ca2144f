/*
 * Derives two sizes from one height, once at creation, so later changes of the holder are not
 * followed. Without a holder both rectangles keep their authored size.
 */
#include "game/services/ImageAspectRatioFitter.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"
#include "game/services/RectSize.h"

namespace game {

void ImageAspectRatioFitter::OnCreated() {
    engine::RectTransform* holder = transformObject.get();
    if (!holder) return;
    // Read once before either rectangle is resized, so both use the same value. With h 800, a
    // scroll ratio of 0.5, aspectRatio2 of 2 and aspectRatio of 1.5, the scroll view gets 800 by
    // 400 and the image 1200 by 800.
    const float h = holder->rect().height;
    const float scrollHeight = h * scrollHieghtToHolderHeightRatio;
    if (engine::RectTransform* view = scrollView.get()) RectSize::Set(*view, scrollHeight * aspectRatio2, scrollHeight);
    if (auto* own = dynamic_cast<engine::RectTransform*>(&transform())) RectSize::Set(*own, h * aspectRatio, h);
}

void ImageAspectRatioFitter::Describe(engine::TypeBuilder<ImageAspectRatioFitter>& t) {
    t.Base<engine::Component>();
    t.Field("transformObject", &ImageAspectRatioFitter::transformObject);
    t.Field("scrollView", &ImageAspectRatioFitter::scrollView);
    t.Field("aspectRatio", &ImageAspectRatioFitter::aspectRatio);
    t.Field("aspectRatio2", &ImageAspectRatioFitter::aspectRatio2);
    t.Field("scrollHieghtToHolderHeightRatio", &ImageAspectRatioFitter::scrollHieghtToHolderHeightRatio);
}

}  // namespace game
