/*
 * Derives one uniform scale from the reference rectangle's current height and writes it to the
 * listed rectangles, so a change of height is picked up on the next frame.
 */
#include "game/services/UIScaler.h"

#include <cmath>

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"

namespace game {

void UIScaler::OnFrame() {
    engine::RectTransform* reference = screen.get();
    if (!reference || heightRef <= 0) return;
    // The fraction of the height is dropped first: 1620.7 over a heightRef of 1080 gives 1.5.
    const float s = std::floor(reference->rect().height) / heightRef;
    scale = {s, s, s};
    for (const auto& r : rects)
        if (engine::RectTransform* rect = r.get()) rect->SetLocalScale(scale);
}

void UIScaler::Describe(engine::TypeBuilder<UIScaler>& t) {
    t.Base<engine::Component>();
    t.Field("rects", &UIScaler::rects);
    t.Field("screen", &UIScaler::screen);
    t.Field("heightRef", &UIScaler::heightRef);
    t.Field("scale", &UIScaler::scale);
}

}  // namespace game
