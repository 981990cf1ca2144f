/*
 * A plain float rectangle for UI geometry; its queries assume that width and height are not
 * negative.
 */
#pragma once

#include "engine/core/Vector2.h"

namespace engine {

// An axis-aligned rectangle: its minimum corner and its size.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {x + width, y + height}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Edges included.
    bool Contains(Vector2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    // Touching edges count as overlap, as in Contains: spans 0 to 10 and 10 to 20 overlap.
    bool Overlaps(const Rect& o) const {
        return o.x <= x + width && x <= o.x + o.width && o.y <= y + height && y <= o.y + o.height;
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace engine
