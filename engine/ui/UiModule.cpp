/*
 * Keeps root canvases laid out and turns them into draw items for cameras and for the overlay.
 * Each pass asks for a fresh list of root canvases, so enabling or disabling one takes effect on
 * the next pass. UpdateLayout records the frame it ran in, and EnsureLayout compares that number
 * to avoid a second run. The collect methods lay nothing out themselves and rely on a layout
 * having run before them.
 */
#include "engine/ui/UiModule.h"

#include <algorithm>

#include "engine/core/ComponentIndex.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraView.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawContext.h"
#include "engine/ui/UiGeometry.h"

namespace engine {

UiModule::UiModule(World& world) : world_(world) {}

void UiModule::OnRender(World&) { UpdateLayout(); }

// Raises the serial first, so canvases collected after this call carry a number that differs from
// the previous preparation's.
void UiModule::PrepareFrame(World&) {
    ++drawSerial_;
    UpdateLayout();
}

std::vector<Canvas*> UiModule::RootCanvases() const {
    std::vector<Canvas*> out;
    for (Canvas* c : FindAllIndexed<Canvas>())
        if (c->enabled() && c->isRootCanvas()) out.push_back(c);
    return out;
}

void UiModule::UpdateLayout() {
    // Stamped before the work starts, so an EnsureLayout call made during the rebuild sees this
    // frame as done and does not recurse.
    layoutFrame_ = world_.time().frameCount;
    for (Canvas* canvas : RootCanvases()) {
        canvas->UpdateRootRect();
        RebuildLayout(canvas->gameObject());
    }
}

void UiModule::EnsureLayout() {
    // The stamp starts at -1, so frame 0 also gets its layout.
    if (layoutFrame_ != world_.time().frameCount) UpdateLayout();
}

void UiModule::CollectCameraDraws(World&, const Camera& camera, const CameraView& view, DrawList& list) {
    for (Canvas* canvas : RootCanvases()) {
        if (canvas->drawingCamera() != &camera) continue;
        list.BeginItem(canvas->sortingLayer, canvas->sortingOrder, canvas->transform().position().z);
        UiDrawContext ctx;
        ctx.canvas = canvas;
        ctx.view = &view;
        ctx.screenHeight = view.height;
        ctx.list = &list;
        ctx.drawSerial = drawSerial_;
        DrawCanvasTree(*canvas, ctx);
    }
}

void UiModule::CollectOverlayDraws(World&, int, int height, DrawList& list) {
    for (Canvas* canvas : RootCanvases()) {
        if (!canvas->isOverlay()) continue;
        // Overlays share layer 0 and depth 0, which leaves the sorting order to separate them. The
        // context gets no camera view.
        list.BeginItem(0, canvas->sortingOrder, 0);
        UiDrawContext ctx;
        ctx.canvas = canvas;
        ctx.screenHeight = height;
        ctx.list = &list;
        ctx.drawSerial = drawSerial_;
        DrawCanvasTree(*canvas, ctx);
    }
}

bool UiModule::IsUnderCanvas(const GameObject& object) { return object.GetComponentInParent<Canvas>() != nullptr; }

bool UiModule::ScreenRectOf(const GameObject& object, Rect& out) const {
    // An object with a plain Transform yields false, and out is left as it was.
    auto* rt = dynamic_cast<const RectTransform*>(&object.transform());
    if (!rt || !IsUnderCanvas(object)) return false;
    out = engine::ScreenRectOf(*rt);
    return true;
}

}  // namespace engine
