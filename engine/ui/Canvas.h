#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

class Camera;
class RectTransform;

enum class CanvasRenderMode {
    // Drawn over every camera; world coordinates are screen pixels (z 0).
    ScreenSpaceOverlay = 0,
    // Drawn in a camera's image, covering its view at `planeDistance`.
    ScreenSpaceCamera = 1,
};

enum class CanvasScaleMode {
    // One canvas unit is `scaleFactor` screen pixels.
    ConstantPixelSize = 0,
    // The scale follows the screen size against `referenceResolution`.
    ScaleWithScreenSize = 1,
};

// The root of a UI tree. A root canvas drives its own RectTransform to
// cover the screen (or its camera's view) at the scale its scaler gives,
// and its elements draw in hierarchy order. A canvas inside another
// canvas is part of that canvas.
class Canvas : public Component {
public:
    // Overlay (screen pixels) or camera (in a camera's image).
    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    // The camera of a camera canvas; without one the canvas draws as an overlay.
    Ref<Camera> worldCamera;
    // World units in front of the camera (camera canvases).
    float planeDistance = 10;
    // Overlay canvases draw in ascending order; camera canvases sort with
    // the world renderers by layer and order.
    int sortingLayer = 0;
    int sortingOrder = 0;
    // How scaleFactor is found.
    CanvasScaleMode uiScaleMode = CanvasScaleMode::ConstantPixelSize;
    // Screen pixels per canvas unit; set by the scaler in ScaleWithScreenSize mode.
    float scaleFactor = 1;
    // The screen size the layout was made for (ScaleWithScreenSize), in pixels.
    Vector2 referenceResolution{800, 600};
    // 0 follows the width, 1 the height, between blends them (ScaleWithScreenSize).
    float matchWidthOrHeight = 0;

    // Whether no canvas encloses this one.
    bool isRootCanvas() const;
    // The outermost enclosing canvas (this one for a root).
    Canvas* rootCanvas() const;
    // The camera it draws with; null for an overlay.
    Camera* drawingCamera() const;
    bool isOverlay() const { return drawingCamera() == nullptr; }
    // Converts a screen point to a world point on the canvas plane.
    Vector3 ScreenToWorld(Vector2 screen) const;
    // Converts a world point of the canvas to screen pixels.
    Vector2 WorldToScreen(const Vector3& world) const;

    // Places a root canvas's rectangle for the current screen and camera.
    void UpdateRootRect();

    void OnCreated() override;
    void OnEnable() override;
    static void Describe(TypeBuilder<Canvas>& t);
};

}  // namespace engine
