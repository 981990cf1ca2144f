#pragma once

namespace engine {

class World;
class Camera;
class DrawList;
struct CameraView;

// Something outside the renderers that draws into the image: the UI's
// canvases. The render module asks each added layer at these moments of a frame.
class RenderLayer {
public:
    virtual ~RenderLayer() = default;
    // Before anything is drawn (layout that the draws depend on).
    virtual void PrepareFrame(World&) {}
    // Groups drawn in this camera's image, sorted with the world renderers.
    virtual void CollectCameraDraws(World&, const Camera&, const CameraView&, DrawList&) {}
    // Groups drawn over every camera's image, after post-processing, unlit.
    virtual void CollectOverlayDraws(World&, int /*width*/, int /*height*/, DrawList&) {}
};

}  // namespace engine
