#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/WorldModule.h"
#include "engine/render/DrawList.h"
#include "engine/render/Rasterizer.h"

namespace engine {

class Camera;
class RenderLayer;
class WindowBackend;

enum class RenderBackendKind {
    // Nothing is drawn (tests); UseOffscreen() switches to a surface.
    None,
    // A surface of the screen's size, drawn when an image is asked for
    // (a screenshot), so headless runs spend nothing per frame.
    Offscreen,
    // A desktop window, drawn and shown every frame.
    Window,
};

struct RenderSettings {
    RenderBackendKind backend = RenderBackendKind::None;
    std::string windowTitle = "Zedid";
    // Written when the world shuts down (empty: none).
    std::filesystem::path screenshotFile;
};

// Draws what the cameras see: each enabled camera in ascending depth clears
// to its background and draws the world renderers and camera canvases it
// sees, sorted by layer, order and depth, lit by the 2D lights; then the
// winning post-processing volume grades the image; then the overlay
// canvases are drawn on top. Software drawing, so a window and a headless
// screenshot show exactly the same pixels.
class RenderModule : public WorldModule {
public:
    RenderModule(World& world, RenderSettings settings);
    ~RenderModule() override;

    void OnRender(World& world) override;
    void OnShutdown(World& world) override;

    RenderBackendKind backend() const { return backend_; }
    // Draws with an offscreen surface from now on (a none back end in tests).
    void UseOffscreen();
    // Draws the current state now and gives the image; an empty image with the none back end.
    const Framebuffer& RenderNow();
    // The image of the last draw.
    const Framebuffer& lastFrame() const { return frame_; }
    // Writes a PNG of the current state (the window: of the frame last shown);
    // false with `error` set when nothing can be drawn or the file not written.
    bool SaveScreenshot(const std::filesystem::path& file, std::string* error = nullptr);

    // Layers draw in the order they were added.
    void AddLayer(RenderLayer* layer);
    void RemoveLayer(RenderLayer* layer);

private:
    void DrawFrame();
    void DrawCamera(Camera& camera);
    void ApplyPostProcessing();

    World& world_;
    RenderSettings settings_;
    RenderBackendKind backend_;
    std::unique_ptr<WindowBackend> window_;
    std::vector<RenderLayer*> layers_;
    Framebuffer frame_;
    LightBuffer light_;
    DrawList list_;
    bool presented_ = false;
};

}  // namespace engine
