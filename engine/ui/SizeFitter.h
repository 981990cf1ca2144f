#pragma once

#include "engine/core/Component.h"

namespace engine {

enum class FitMode {
    Unconstrained = 0,
    // Treated as the preferred size (the layouts here have no separate minimum).
    MinSize = 1,
    PreferredSize = 2,
};

// Sizes its object's rectangle to what its content needs (its layout's
// preferred size, its text's, or its sprite's), per axis.
class SizeFitter : public Component {
public:
    // Per axis: leave the size alone or fit it to the content.
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    // Sizes the rectangle now (the UI module calls it each frame while enabled).
    void Apply();
    static void Describe(TypeBuilder<SizeFitter>& t);
};

}  // namespace engine
