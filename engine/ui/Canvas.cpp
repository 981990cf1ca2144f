/*
 * Sizes and places a root canvas so that one canvas unit spans `scaleFactor` screen pixels, and
 * converts points between the screen and the canvas plane. The conversions take mode, camera and
 * plane distance from the root canvas, so those fields of a nested canvas play no part in them.
 * UpdateRootRect runs on creation and on enabling; a later change of screen, camera or scale takes
 * effect when it is called again.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Canvas::Describe(TypeBuilder<Canvas>& t) {
    t.Base<Component>();
    t.Field("renderMode", &Canvas::renderMode);
    t.Field("worldCamera", &Canvas::worldCamera);
    t.Field("planeDistance", &Canvas::planeDistance);
    t.Field("sortingLayer", &Canvas::sortingLayer);
    t.Field("sortingOrder", &Canvas::sortingOrder);
    t.Field("uiScaleMode", &Canvas::uiScaleMode);
    t.Field("scaleFactor", &Canvas::scaleFactor);
    t.Field("referenceResolution", &Canvas::referenceResolution);
    t.Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
}

bool Canvas::isRootCanvas() const {
    for (GameObject* o = gameObject().parentObject(); o; o = o->parentObject())
        if (o->GetComponent<Canvas>()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    // The walk goes on past the first canvas it meets, so the last one found, the outermost, wins.
    for (GameObject* o = gameObject().parentObject(); o; o = o->parentObject())
        if (Canvas* c = o->GetComponent<Canvas>()) root = c;
    return root;
}

Camera* Canvas::drawingCamera() const {
    const Canvas* root = rootCanvas();
    if (root->renderMode != CanvasRenderMode::ScreenSpaceCamera) return nullptr;
    return root->worldCamera.get();
}

Vector3 Canvas::ScreenToWorld(Vector2 screen) const {
    Camera* camera = drawingCamera();
    if (!camera) return {screen.x, screen.y, 0};
    return camera->ScreenToWorldPoint({screen.x, screen.y, rootCanvas()->planeDistance});
}

Vector2 Canvas::WorldToScreen(const Vector3& world) const {
    Camera* camera = drawingCamera();
    if (!camera) return {world.x, world.y};
    return Vector2(camera->WorldToScreenPoint(world));
}

void Canvas::UpdateRootRect() {
    if (!isRootCanvas()) return;
    auto* rt = dynamic_cast<RectTransform*>(&transform());
    const float w = static_cast<float>(Screen::Width());
    const float h = static_cast<float>(Screen::Height());
    if (uiScaleMode == CanvasScaleMode::ScaleWithScreenSize && referenceResolution.x > 0 && referenceResolution.y > 0 &&
        w > 0 && h > 0) {
        // Blending the logarithms treats doubling and halving as equal steps. A 1600 x 600 screen
        // against 800 x 600 gives 1 and 0; match 0.5 blends them to 0.5, so the scale is 2^0.5,
        // about 1.41.
        float logWidth = std::log2(w / referenceResolution.x);
        float logHeight = std::log2(h / referenceResolution.y);
        float match = matchWidthOrHeight < 0 ? 0 : (matchWidthOrHeight > 1 ? 1 : matchWidthOrHeight);
        scaleFactor = std::exp2(logWidth + (logHeight - logWidth) * match);
    }
    // The floor keeps the size divisions below finite when the scale is zero or negative.
    const float scale = scaleFactor > 1e-6f ? scaleFactor : 1e-6f;
    Camera* camera = drawingCamera();
    float unit = scale;  // world units per canvas unit
    Vector3 center{w * 0.5f, h * 0.5f, 0};
    if (camera) {
        // The camera shows 2 * orthographicSize world units over h pixels. With size 5, h 1000 and
        // scale 2, one canvas unit is 0.02 world units.
        unit = scale * 2 * camera->orthographicSize / (h > 0 ? h : 1);
        Vector3 c = camera->transform().position();
        center = {c.x, c.y, c.z + planeDistance};
    }
    Transform& t = transform();
    t.SetRotation(Quaternion::identity());
    Vector3 parentScale = t.parent() ? t.parent()->lossyScale() : Vector3::one();
    // Dividing by the parent's scale cancels it, so the canvas keeps its world size under a scaled
    // parent; an axis with parent scale 0 is left undivided.
    auto over = [](float a, float b) { return b != 0 ? a / b : a; };
    t.SetLocalScale({over(unit, parentScale.x), over(unit, parentScale.y), over(unit, parentScale.z)});
    t.SetPosition(center);
    if (rt) {
        rt->SetPivot({0.5f, 0.5f});
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({0, 0});
        // The size is in canvas units: 1600 pixels at scale 2 are 800 units.
        rt->SetSizeDelta({w / scale, h / scale});
    }
}

void Canvas::OnCreated() { UpdateRootRect(); }
void Canvas::OnEnable() { UpdateRootRect(); }

}  // namespace engine
