#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

// Draws a polyline of straight segments (laser and range lines), lit by the 2D lights.
class LineRenderer : public Renderer {
public:
    // The points, in world units (or in the object's local space when !useWorldSpace).
    std::vector<Vector3> positions;
    // Thickness in world units.
    float width = 0.1f;
    // The line's colour and alpha.
    Color color = Color::white();
    // Off: the points are in the object's local space and move with it.
    bool useWorldSpace = true;

    int positionCount() const { return static_cast<int>(positions.size()); }
    // Grows (with points at the origin) or shrinks the point list.
    void SetPositionCount(int count);
    // Ignored when the index is out of range.
    void SetPosition(int index, const Vector3& point);
    // The origin when the index is out of range.
    Vector3 GetPosition(int index) const;

    void CollectDraws(const Camera& camera, WorldDraws& draws) override;

    static void Describe(TypeBuilder<LineRenderer>& t);
};

}  // namespace engine
