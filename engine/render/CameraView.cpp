/*
 * Captures a camera's centre and zoom for a raster of the given size.
 */
#include "engine/render/CameraView.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace engine {

CameraView CameraView::Of(const Camera& camera, int width, int height) {
    CameraView v;
    v.width = width;
    v.height = height;
    v.center = Vector2(camera.transform().position());
    float size = camera.orthographicSize > 1e-6f ? camera.orthographicSize : 1e-6f;
    // A height of 600 and size 5 give 60 pixels per unit.
    v.pixelsPerUnit = height / (2 * size);
    return v;
}

}  // namespace engine
