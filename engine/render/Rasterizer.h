#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

// The image being drawn: premultiplied RGBA bytes, rows from the top.
class Framebuffer {
public:
    void Resize(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }
    std::uint8_t* data() { return pixels_.data(); }
    const std::uint8_t* data() const { return pixels_.data(); }
    void Clear(PixelColor color);
    // The pixel at raster (x, y); (0, 0, 0, 0) outside.
    PixelColor At(int x, int y) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

// Per-pixel light multipliers of one camera image, in 1/256 steps
// (256 is the sprite's own colour). Empty when the view has no 2D light,
// and then sprites are drawn unlit.
class LightBuffer {
public:
    // Starts a lit view with the ambient (global) light, channels as multipliers.
    void Begin(int width, int height, float r, float g, float b);
    void Reset() { active_ = false; }
    bool active() const { return active_; }
    // Adds a point light at raster (cx, cy): full within `inner` pixels,
    // falling smoothly to nothing at `outer`.
    void AddPointLight(float cx, float cy, float inner, float outer, float r, float g, float b);
    const std::uint16_t* row(int y) const { return values_.data() + static_cast<std::size_t>(y) * width_ * 3; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    bool active_ = false;
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint16_t> values_;
};

// Draws one quad over the framebuffer with source-over blending.
void DrawQuad(Framebuffer& target, const Quad& quad, const LightBuffer* light);
// Draws a sorted list's groups in order.
void DrawItems(Framebuffer& target, const DrawList& list, const LightBuffer* light);

// Per-channel lookup tables that map each straight colour value to its graded value.
using GradingTables = std::array<std::array<std::uint8_t, 256>, 3>;
// Applies grading tables to every opaque-composited pixel.
void ApplyGrading(Framebuffer& target, const GradingTables& tables);

}  // namespace engine
