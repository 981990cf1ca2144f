#pragma once

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

class Camera;
class DrawList;

// How one camera maps world points onto the raster (pixels from the top
// left), matching Camera::WorldToScreenPoint with the y axis turned over.
struct CameraView {
    int width = 0;
    int height = 0;
    Vector2 center;
    // Raster pixels per world unit.
    float pixelsPerUnit = 1;

    static CameraView Of(const Camera& camera, int width, int height);
    Vector2 ToRaster(const Vector3& world) const {
        return {(world.x - center.x) * pixelsPerUnit + width * 0.5f, height * 0.5f - (world.y - center.y) * pixelsPerUnit};
    }
};

// What renderers add their draws to for one camera.
struct WorldDraws {
    const CameraView& view;
    DrawList& list;
};

}  // namespace engine
