#pragma once

#include <string>

#include "engine/core/Color.h"

namespace engine {

class World;
class Texture;

// Writes a label centred on a placeholder sprite's pixels in the default
// typeface, shrunk to fit the width.
void PaintPlaceholderLabel(World& world, Texture& target, const std::string& label, const Color& color);

}  // namespace engine
