#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Places the children side by side from left to right (or right to left
// when reversed), `spacing` apart.
class HorizontalLayout : public LayoutGroup {
public:
    // The gap between neighbours, in the layout's units.
    float spacing = 0;
    // Whether the layout sets the children's widths and heights.
    bool childControlWidth = false;
    bool childControlHeight = false;
    // Whether the children (or their cells) share out the free space.
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    // Places the last child first.
    bool reverseArrangement = false;

    void Apply() override;
    Vector2 PreferredSize() const override;

    static void Describe(TypeBuilder<HorizontalLayout>& t);
};

}  // namespace engine
