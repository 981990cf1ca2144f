#pragma once

#include <functional>
#include <string>

#include "engine/core/Color.h"

namespace engine {

class Texture;

// Writes a short text centred on a placeholder sprite's pixels. The text
// module installs it per world; without it placeholders carry no label.
struct LabelPainter {
    std::function<void(Texture& target, const std::string& label, const Color& color)> paint;
};

}  // namespace engine
