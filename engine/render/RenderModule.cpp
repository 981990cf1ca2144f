/*
 * Turns the world's current state into a finished image. DrawFrame lets the layers prepare, draws
 * the enabled cameras, grades the result and puts the overlays on top. The framebuffer, light
 * buffer and draw list are members reused from camera to camera, so each is cleared or reset
 * before it is filled again. With a window, OnRender draws and presents; offscreen, drawing
 * happens when RenderNow or SaveScreenshot asks for it.
 */
#include "engine/render/RenderModule.h"

#include <algorithm>

#include "engine/core/ComponentIndex.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraView.h"
#include "engine/render/ColorGrading.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Light2D.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderLayer.h"
#include "engine/render/Renderer.h"
#include "engine/render/WindowBackend.h"

namespace engine {

RenderModule::RenderModule(World& world, RenderSettings settings)
    : world_(world), settings_(std::move(settings)), backend_(settings_.backend) {
    if (backend_ == RenderBackendKind::Window) {
        std::string error;
        window_ = WindowBackend::Open(settings_.windowTitle, world.screenWidth(), world.screenHeight(), error);
        if (!window_) {
            Log::Warning("no window (", error, "): drawing offscreen");
            // Later calls test backend_ rather than window_, so this switch keeps them from using
            // the null pointer.
            backend_ = RenderBackendKind::Offscreen;
        }
    }
}

// Defined here because unique_ptr needs the complete WindowBackend type to delete it.
RenderModule::~RenderModule() = default;

void RenderModule::AddLayer(RenderLayer* layer) {
    // Null and repeated layers are ignored. The pointer is not owned, so a layer must be removed
    // before it is destroyed.
    if (layer && std::find(layers_.begin(), layers_.end(), layer) == layers_.end()) layers_.push_back(layer);
}

void RenderModule::RemoveLayer(RenderLayer* layer) { std::erase(layers_, layer); }

void RenderModule::UseOffscreen() {
    // A window or an existing offscreen surface is left as it is.
    if (backend_ == RenderBackendKind::None) backend_ = RenderBackendKind::Offscreen;
}

void RenderModule::OnRender(World& world) {
    if (backend_ != RenderBackendKind::Window) return;
    int w = 0, h = 0;
    window_->Update(w, h);
    // The window dictates the size. The world has to learn it before DrawFrame, which sizes the
    // image from the world's screen.
    if (w != world.screenWidth() || h != world.screenHeight()) world.SetScreenSize(w, h);
    DrawFrame();
    window_->Present(frame_);
    presented_ = true;
}

void RenderModule::OnShutdown(World&) {
    if (settings_.screenshotFile.empty()) return;
    std::string error;
    if (!SaveScreenshot(settings_.screenshotFile, &error))
        Log::Error("screenshot ", settings_.screenshotFile.string(), " failed: ", error);
}

const Framebuffer& RenderModule::RenderNow() {
    if (backend_ == RenderBackendKind::None) {
        frame_.Resize(0, 0);
        return frame_;
    }
    DrawFrame();
    return frame_;
}

bool RenderModule::SaveScreenshot(const std::filesystem::path& file, std::string* error) {
    std::string why;
    if (backend_ == RenderBackendKind::None) why = "no renderer is attached";
    else {
        // Once a window has presented, the image it drew is written without drawing again.
        if (!(backend_ == RenderBackendKind::Window && presented_)) DrawFrame();
        if (frame_.width() <= 0 || frame_.height() <= 0) why = "the screen has no pixels";
        else if (WritePngFile(file, frame_.width(), frame_.height(), frame_.data(), why)) {
            Log::Info("screenshot written: ", file.string());
            return true;
        }
    }
    if (error) *error = why;
    return false;
}

void RenderModule::DrawFrame() {
    World& world = world_;
    const int w = std::max(0, world.screenWidth());
    const int h = std::max(0, world.screenHeight());
    if (frame_.width() != w || frame_.height() != h) frame_.Resize(w, h);
    // Runs before the cameras, since the draws collected from the layers later depend on this
    // preparation.
    for (RenderLayer* layer : layers_) layer->PrepareFrame(world);

    std::vector<Camera*> cameras;
    for (Camera* c : FindAllIndexed<Camera>())
        if (c->enabled()) cameras.push_back(c);
    // Stable, so cameras of equal depth keep the order in which they were found. Each one clears
    // the whole image, so the last in this order supplies the picture that gets graded.
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    // Without a camera nothing else clears the image, and the previous frame would show through.
    if (cameras.empty()) frame_.Clear({0, 0, 0, 255});
    for (Camera* camera : cameras) DrawCamera(*camera);
    ApplyPostProcessing();

    list_.Clear();
    for (RenderLayer* layer : layers_) layer->CollectOverlayDraws(world, w, h, list_);
    list_.Sort();
    // Drawn after the grading and with no light buffer, so overlays keep their own colours.
    DrawItems(frame_, list_, nullptr);
}

void RenderModule::DrawCamera(Camera& camera) {
    const int w = frame_.width(), h = frame_.height();
    Color bg = camera.backgroundColor;
    bg.a = 1;  // every camera clears the image to its opaque background
    frame_.Clear(PixelColor::FromColor(bg));
    CameraView view = CameraView::Of(camera, w, h);

    // Lights first: sprites take the light that falls on them as they are drawn.
    light_.Reset();
    std::vector<Light2D*> lights;
    for (Light2D* l : FindAll<Light2D>())
        if (l->enabled() && camera.cullingMask.Contains(l->gameObject().layer)) lights.push_back(l);
    // With no matching light the buffer stays inactive and sprites are drawn unlit. With point
    // lights alone the ambient is 0, so lit quads outside their reach turn black.
    if (!lights.empty()) {
        float ambient[3] = {0, 0, 0};
        for (Light2D* l : lights)
            if (l->lightType == Light2DType::Global) {
                ambient[0] += l->color.r * l->intensity;
                ambient[1] += l->color.g * l->intensity;
                ambient[2] += l->color.b * l->intensity;
            }
        // Begin overwrites every value, so the global lights are summed first and the point lights
        // added afterwards.
        light_.Begin(w, h, ambient[0], ambient[1], ambient[2]);
        for (Light2D* l : lights) {
            if (l->lightType != Light2DType::Point) continue;
            Vector2 c = view.ToRaster(l->transform().position());
            // Radii are scaled from world units to pixels: a radius of 2 at 50 pixels per unit
            // reaches 100 pixels.
            float inner = l->pointLightInnerRadius * view.pixelsPerUnit;
            float outer = l->pointLightOuterRadius * view.pixelsPerUnit;
            light_.AddPointLight(c.x, c.y, inner, outer, l->color.r * l->intensity, l->color.g * l->intensity,
                                 l->color.b * l->intensity);
        }
    }

    list_.Clear();
    WorldDraws draws{view, list_};
    for (Renderer* r : FindAll<Renderer>())
        if (r->enabled() && camera.cullingMask.Contains(r->gameObject().layer)) r->CollectDraws(camera, draws);
    for (RenderLayer* layer : layers_) layer->CollectCameraDraws(world_, camera, view, list_);
    // Sorted once both sources have added their groups, so that canvases can fall between world
    // renderers.
    list_.Sort();
    DrawItems(frame_, list_, light_.active() ? &light_ : nullptr);
}

void RenderModule::ApplyPostProcessing() {
    PostProcessVolume* winner = nullptr;
    for (PostProcessVolume* v : FindAll<PostProcessVolume>()) {
        if (!v->enabled() || !v->profile) continue;
        // Priorities 1, 3, 3 pick the second volume. Volumes without a profile were skipped above,
        // so the winner's profile can be used below.
        if (!winner || v->priority > winner->priority) winner = v;
    }
    if (!winner) return;
    GradingTables tables;
    // The tables start uninitialised and are read only when the builder returns true.
    if (BuildGradingTables(winner->profile->liftGammaGain, winner->weight, tables)) ApplyGrading(frame_, tables);
}

}  // namespace engine
