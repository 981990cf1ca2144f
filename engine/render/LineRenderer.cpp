/*
 * Keeps a list of points and turns each pair of neighbours into a solid, lit quad for the camera's
 * draw list. Index arguments are checked against the list, so a bad one changes nothing.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/CameraView.h"
#include "engine/render/DrawList.h"

namespace engine {

void LineRenderer::Describe(TypeBuilder<LineRenderer>& t) {
    t.Base<Renderer>();
    t.Field("positions", &LineRenderer::positions);
    t.Field("width", &LineRenderer::width);
    t.Field("color", &LineRenderer::color);
    t.Field("useWorldSpace", &LineRenderer::useWorldSpace);
}

// A negative count empties the list instead of wrapping to a huge size.
void LineRenderer::SetPositionCount(int count) { positions.resize(static_cast<std::size_t>(std::max(0, count))); }

void LineRenderer::SetPosition(int index, const Vector3& point) {
    if (index >= 0 && index < positionCount()) positions[static_cast<std::size_t>(index)] = point;
}

Vector3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? positions[static_cast<std::size_t>(index)] : Vector3{};
}

void LineRenderer::CollectDraws(const Camera&, WorldDraws& draws) {
    if (positions.size() < 2 || width <= 0) return;
    PixelColor tint = PixelColor::FromColor(color, fadeMultiplier());
    if (tint.a == 0) return;
    const Transform& t = transform();
    float halfWidth = width * 0.5f * draws.view.pixelsPerUnit;
    // All segments share one item and so sort as a unit, by the object's z even when the points
    // are in world space.
    draws.list.BeginItem(sortingLayer, sortingOrder, t.position().z);
    for (std::size_t i = 0; i + 1 < positions.size(); ++i) {
        Vector3 a = useWorldSpace ? positions[i] : t.TransformPoint(positions[i]);
        Vector3 b = useWorldSpace ? positions[i + 1] : t.TransformPoint(positions[i + 1]);
        Vector2 ra = draws.view.ToRaster(a), rb = draws.view.ToRaster(b);
        Vector2 along = rb - ra;
        float length = along.magnitude();
        // Repeated points have no direction, and the normal below divides by the length.
        if (length < 1e-4f) continue;
        // This is the segment turned a quarter turn and scaled to half the width. For along (10,
        // 0) and halfWidth 2 it is (0, 2), so the quad starts 2 pixels above the line and spans 4.
        Vector2 normal{-along.y / length * halfWidth, along.x / length * halfWidth};
        Quad q;
        q.ox = ra.x - normal.x, q.oy = ra.y - normal.y;
        q.ax = along.x, q.ay = along.y;
        q.bx = normal.x * 2, q.by = normal.y * 2;
        q.color = tint;
        q.lit = true;
        draws.list.Add(q);
    }
}

}  // namespace engine
