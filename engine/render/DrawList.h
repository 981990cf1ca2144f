#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

class Texture;

// A colour premultiplied by its alpha, each channel 0..255.
struct PixelColor {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static PixelColor FromColor(const Color& c, float alphaScale = 1) {
        auto ch = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
        float a = std::clamp(c.a * alphaScale, 0.0f, 1.0f);
        return {ch(c.r * a), ch(c.g * a), ch(c.b * a), ch(a)};
    }
    bool operator==(const PixelColor&) const = default;
};

// A rectangle of raster pixels (origin top left, y down), half-open.
struct PixelRect {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    PixelRect Intersect(const PixelRect& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
};

// One textured or solid parallelogram in raster pixels: the corner at
// texture coordinate (u0, v0) is `o`; moving along `a` reaches u1, along
// `b` reaches v1. Texture rows run from the top (v = 0).
struct Quad {
    float ox = 0, oy = 0;
    float ax = 0, ay = 0;
    float bx = 0, by = 0;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    // Null draws `color` as a solid shape.
    const Texture* texture = nullptr;
    // Tint, premultiplied; multiplies the texture.
    PixelColor color{255, 255, 255, 255};
    // Multiplied by the camera's 2D light (world sprites and lines).
    bool lit = false;
    // Pixels outside are left untouched, when `clipped`.
    bool clipped = false;
    PixelRect clip;
    // A radial fill keeps the part within `fillAmount` (0..1) of a turn,
    // starting `fillStart` quarter turns clockwise from the bottom of the
    // quad and turning clockwise or not.
    bool radial = false;
    float fillAmount = 1;
    int fillStart = 0;
    bool fillClockwise = true;
};

// A group of quads drawn together, with the key it sorts by.
struct DrawItem {
    int sortingLayer = 0;
    int sortingOrder = 0;
    // World z; farther (greater) z draws first among equal orders.
    float depth = 0;
    std::uint32_t sequence = 0;
    std::uint32_t firstQuad = 0;
    std::uint32_t quadCount = 0;
};

// The quads of one image in groups that sort as units (a sprite, a line, a canvas).
class DrawList {
public:
    void Clear() {
        quads.clear();
        items.clear();
    }
    // Starts a group; the quads added next belong to it.
    void BeginItem(int sortingLayer, int sortingOrder, float depth) {
        DrawItem item;
        item.sortingLayer = sortingLayer;
        item.sortingOrder = sortingOrder;
        item.depth = depth;
        item.sequence = static_cast<std::uint32_t>(items.size());
        item.firstQuad = static_cast<std::uint32_t>(quads.size());
        items.push_back(item);
    }
    void Add(const Quad& q) {
        if (items.empty()) BeginItem(0, 0, 0);
        quads.push_back(q);
        ++items.back().quadCount;
    }
    // Orders the groups by layer, order, depth, then the order they were added.
    void Sort() {
        std::sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
            if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
            if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
            if (a.depth != b.depth) return a.depth > b.depth;
            return a.sequence < b.sequence;
        });
    }

    std::vector<Quad> quads;
    std::vector<DrawItem> items;
};

}  // namespace engine
