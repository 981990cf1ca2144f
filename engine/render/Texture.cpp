/*
 * Allocates a zeroed pixel buffer sized by format and fills it with one colour.
 */
#include "engine/render/Texture.h"

#include <algorithm>

namespace engine {

// Negative sizes become 0, which leaves an empty buffer; the byte count is multiplied in size_t
// rather than int.
Texture::Texture(int width, int height, TextureFormat format)
    : width_(std::max(0, width)), height_(std::max(0, height)), format_(format),
      pixels_(static_cast<std::size_t>(width_) * height_ * (format == TextureFormat::Alpha8 ? 1 : 4), 0) {}

void Texture::Fill(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    if (format_ == TextureFormat::Alpha8) {
        std::fill(pixels_.begin(), pixels_.end(), a);
        return;
    }
    for (std::size_t i = 0; i + 3 < pixels_.size(); i += 4) {
        pixels_[i] = r;
        pixels_[i + 1] = g;
        pixels_[i + 2] = b;
        pixels_[i + 3] = a;
    }
}

}  // namespace engine
