#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/WorldModule.h"
#include "engine/render/RenderLayer.h"

namespace engine {

class Canvas;
class GameObject;
struct Rect;

// The UI's part of the frame: before drawing (and before the first pointer
// raycast of a frame) it places every root canvas for the screen and runs
// the layouts; it draws the canvases for the render module (camera
// canvases in their camera's image, overlays on top by sort order).
class UiModule : public WorldModule, public RenderLayer {
public:
    explicit UiModule(World& world);

    void OnRender(World& world) override;
    void PrepareFrame(World& world) override;
    void CollectCameraDraws(World& world, const Camera& camera, const CameraView& view, DrawList& list) override;
    void CollectOverlayDraws(World& world, int width, int height, DrawList& list) override;

    // Places the canvases and runs the layouts now.
    void UpdateLayout();
    // The same, once per frame (the raycasters call it).
    void EnsureLayout();
    // Enabled root canvases on active objects, in frame order.
    std::vector<Canvas*> RootCanvases() const;
    // The screen rectangle of a UI element (its rectangle's corners in
    // screen pixels); false when the object is not a UI element.
    bool ScreenRectOf(const GameObject& object, Rect& out) const;
    // Whether the object is a UI element (under a canvas).
    static bool IsUnderCanvas(const GameObject& object);

private:
    World& world_;
    long layoutFrame_ = -1;
    std::uint64_t drawSerial_ = 0;
};

}  // namespace engine
