/*
 * Resizes the object's rectangle to its preferred size on the axes that ask for it, width before
 * height.
 */
#include "engine/ui/SizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void SizeFitter::Describe(TypeBuilder<SizeFitter>& t) {
    t.Base<Component>();
    t.Field("horizontalFit", &SizeFitter::horizontalFit);
    t.Field("verticalFit", &SizeFitter::verticalFit);
}

void SizeFitter::Apply() {
    auto* rt = dynamic_cast<RectTransform*>(&transform());
    // Without a RectTransform there is nothing to size. MinSize counts as a fit, since the checks
    // only ask for Unconstrained.
    if (!rt || (horizontalFit == FitMode::Unconstrained && verticalFit == FitMode::Unconstrained)) return;
    if (horizontalFit != FitMode::Unconstrained)
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, PreferredSizeOf(gameObject()).x);
    // The height may depend on the width just set (wrapped text).
    if (verticalFit != FitMode::Unconstrained)
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, PreferredSizeOf(gameObject()).y);
}

}  // namespace engine
