/*
 * Sizes the object's own rectangle from its parent's, again on each enable, so a parent resized in
 * the meantime is picked up.
 */
#include "game/services/ImageContentFitter.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/services/RectSize.h"

namespace game {

void ImageContentFitter::OnCreated() { Fit(); }

void ImageContentFitter::OnEnable() { Fit(); }

void ImageContentFitter::Fit() {
    auto* own = dynamic_cast<engine::RectTransform*>(&transform());
    auto* parent = own ? dynamic_cast<engine::RectTransform*>(own->parent()) : nullptr;
    if (!parent) return;
    // A parent 200 high with a scaler of 0.95 gives a square of 190; the parent's width plays no
    // part.
    const float side = parent->rect().height * scaler;
    RectSize::Set(*own, side, side);
}

void ImageContentFitter::Describe(engine::TypeBuilder<ImageContentFitter>& t) {
    t.Base<engine::Component>();
    t.Field("scaler", &ImageContentFitter::scaler);
}

}  // namespace game
