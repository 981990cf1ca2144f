#pragma once

#include <cstdint>
#include <vector>

namespace engine {

enum class TextureFormat {
    // Four bytes per pixel, colour premultiplied by alpha.
    Rgba8Premultiplied,
    // One coverage byte per pixel (glyph atlases); drawn as the tint colour.
    Alpha8,
};

// Pixels in memory for the software rasterizer, rows from the top.
class Texture {
public:
    Texture(int width, int height, TextureFormat format);

    int width() const { return width_; }
    int height() const { return height_; }
    TextureFormat format() const { return format_; }
    int bytesPerPixel() const { return format_ == TextureFormat::Alpha8 ? 1 : 4; }
    std::uint8_t* data() { return pixels_.data(); }
    const std::uint8_t* data() const { return pixels_.data(); }
    std::uint8_t* row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_ * bytesPerPixel(); }
    const std::uint8_t* row(int y) const {
        return pixels_.data() + static_cast<std::size_t>(y) * width_ * bytesPerPixel();
    }
    // Fills every pixel with one premultiplied colour (RGBA textures).
    void Fill(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);

private:
    int width_;
    int height_;
    TextureFormat format_;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace engine
