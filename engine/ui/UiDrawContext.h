#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Rect.h"

namespace engine {

class Canvas;
class RectTransform;
class Texture;
struct CameraView;

// The map from an element's local space to raster pixels: a point (x, y)
// goes to origin + x * xAxis + y * yAxis.
struct LocalToRaster {
    Vector2 origin;
    Vector2 xAxis;
    Vector2 yAxis;
    Vector2 Apply(float x, float y) const { return origin + xAxis * x + yAxis * y; }
    // Raster pixels per local unit along x.
    float scale() const { return xAxis.magnitude(); }
    bool axisAligned() const { return xAxis.y == 0 && yAxis.x == 0; }
};

// What a canvas's elements draw with: the map to raster pixels, the list,
// and the alpha and clip of the groups and masks above the element.
struct UiDrawContext {
    const Canvas* canvas = nullptr;
    // Null for an overlay canvas, whose world coordinates are screen pixels.
    const CameraView* view = nullptr;
    int screenHeight = 0;
    DrawList* list = nullptr;
    float alpha = 1;
    bool clipped = false;
    PixelRect clip;
    // Which draw this is (glyph atlases are only emptied between draws).
    std::uint64_t drawSerial = 0;

    Vector2 ToRaster(const Vector3& world) const;
    LocalToRaster MapOf(const RectTransform& rt) const;
    // Adds a quad over a rectangle of the element's local space; (u0, v0)
    // is the texture point at the rectangle's top left.
    void AddRect(const LocalToRaster& map, const Rect& local, const Texture* texture, const Color& color, float u0 = 0,
                 float v0 = 0, float u1 = 1, float v1 = 1);
    // The same with a premultiplied colour, the group alpha not yet applied.
    void AddQuad(Quad q);
};

// Draws a root canvas's tree in hierarchy order.
void DrawCanvasTree(const Canvas& root, UiDrawContext& context);

}  // namespace engine
