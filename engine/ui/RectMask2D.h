#pragma once

#include "engine/core/Component.h"

namespace engine {

// Clips the drawing and the pointer hits of everything below its object
// to its rectangle (a scroll view's viewport).
class RectMask2D : public Component {
public:
    static void Describe(TypeBuilder<RectMask2D>& t);
};

}  // namespace engine
