/*
 * Fits a rectangle of fixed aspect to its parent on enable. OnEnable measures the parent, matches
 * either its height or its width, and derives the other side from aspectRatio.
 */
#include "game/services/UIRectTransformScaler.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/services/RectSize.h"

namespace game {

namespace {
// Parents up to this width / height are sized by their height.
constexpr float kWidestByHeight = 2.0f;
}  // namespace

void UIRectTransformScaler::OnEnable() {
    if (!rect) rect = dynamic_cast<engine::RectTransform*>(&transform());
    engine::RectTransform* sized = rect.get();
    auto* parent = sized ? dynamic_cast<engine::RectTransform*>(sized->parent()) : nullptr;
    if (!parent) return;
    const float w = parent->rect().width;
    const float h = parent->rect().height;
    // Both values are used as divisors; on this return the size and the two results keep what they
    // had.
    if (h <= 0 || aspectRatio <= 0) return;
    screenAspectRatio = w / h;
    if (screenAspectRatio <= kWidestByHeight) {
        scaleByWidth = false;
        // A 1600 by 900 parent has a ratio of 1.78, so an aspectRatio of 1.5 gives 1350 by 900.
        RectSize::Set(*sized, h * aspectRatio, h);
    } else {
        scaleByWidth = true;
        // A 2400 by 1000 parent has a ratio of 2.4, so an aspectRatio of 1.5 gives 2400 by 1600,
        // taller than the parent.
        RectSize::Set(*sized, w, w / aspectRatio);
    }
}

void UIRectTransformScaler::Describe(engine::TypeBuilder<UIRectTransformScaler>& t) {
    t.Base<engine::Component>();
    t.Field("rect", &UIRectTransformScaler::rect);
    t.Field("aspectRatio", &UIRectTransformScaler::aspectRatio);
    t.Field("scaleByWidth", &UIRectTransformScaler::scaleByWidth);
    t.Field("screenAspectRatio", &UIRectTransformScaler::screenAspectRatio);
}

}  // namespace game
