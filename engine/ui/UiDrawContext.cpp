/*
 * Walks a canvas's object tree and turns its elements into quads in raster pixels. Visit carries
 * the group alpha and mask clip down the tree in the shared context, and each enabled Graphic
 * draws through it. Quads end up in AddQuad, directly or by way of AddRect, where that alpha and
 * clip are applied before the quad joins the list.
 */
#include "engine/ui/UiDrawContext.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/CameraView.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Vector2 UiDrawContext::ToRaster(const Vector3& world) const {
    if (view) return view->ToRaster(world);
    // Screen y runs up and raster y down, so a point at y = 100 on a screen 1080 high lands at
    // 980.
    return {world.x, static_cast<float>(screenHeight) - world.y};
}

// Projects the local origin and one unit step along each axis, which describes the whole mapping
// as long as it is affine.
LocalToRaster UiDrawContext::MapOf(const RectTransform& rt) const {
    Vector2 o = ToRaster(rt.TransformPoint({0, 0, 0}));
    Vector2 x = ToRaster(rt.TransformPoint({1, 0, 0})) - o;
    Vector2 y = ToRaster(rt.TransformPoint({0, 1, 0})) - o;
    return {o, x, y};
}

void UiDrawContext::AddQuad(Quad q) {
    if (alpha < 1) {
        // The colour is premultiplied, so all four channels have to shrink together.
        auto scale = [this](std::uint8_t v) { return static_cast<std::uint8_t>(std::lround(v * std::clamp(alpha, 0.0f, 1.0f))); };
        q.color = {scale(q.color.r), scale(q.color.g), scale(q.color.b), scale(q.color.a)};
    }
    if (q.color.a == 0) return;
    if (clipped) {
        // A quad that brings its own clip keeps it, narrowed to the masks' clip.
        q.clip = q.clipped ? q.clip.Intersect(clip) : clip;
        q.clipped = true;
    }
    list->Add(q);
}

void UiDrawContext::AddRect(const LocalToRaster& map, const Rect& local, const Texture* texture, const Color& color,
                            float u0, float v0, float u1, float v1) {
    // Only exactly zero sizes are dropped; a negative width or height passes and gives a mirrored
    // quad.
    if (local.width == 0 || local.height == 0) return;
    Vector2 tl = map.Apply(local.x, local.y + local.height);
    Vector2 tr = map.Apply(local.x + local.width, local.y + local.height);
    Vector2 bl = map.Apply(local.x, local.y);
    Quad q;
    q.ox = tl.x, q.oy = tl.y;
    q.ax = tr.x - tl.x, q.ay = tr.y - tl.y;
    q.bx = bl.x - tl.x, q.by = bl.y - tl.y;
    q.u0 = u0, q.v0 = v0, q.u1 = u1, q.v1 = v1;
    q.texture = texture;
    q.color = PixelColor::FromColor(color);
    AddQuad(q);
}

namespace {

// Returns upright bounds rounded to whole pixels, so a rotated mask clips to the box around it.
// Edges at 10.4 and 20.6 become 10 and 21.
PixelRect RasterBounds(const UiDrawContext& ctx, const RectTransform& rt) {
    auto corners = rt.GetWorldCorners();
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const Vector3& c : corners) {
        Vector2 r = ctx.ToRaster(c);
        x0 = std::min(x0, r.x), y0 = std::min(y0, r.y), x1 = std::max(x1, r.x), y1 = std::max(y1, r.y);
    }
    return {static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(y0)), static_cast<int>(std::lround(x1)),
            static_cast<int>(std::lround(y1))};
}

void Visit(const GameObject& object, UiDrawContext& ctx) {
    if (!object.activeInHierarchy()) return;
    const float savedAlpha = ctx.alpha;
    const bool savedClipped = ctx.clipped;
    const PixelRect savedClip = ctx.clip;
    // Groups and masks are applied before anything is drawn, so they affect the object's own
    // graphics wherever they stand among its components.
    for (Component* c : object.components()) {
        if (auto* group = dynamic_cast<CanvasGroup*>(c); group && group->enabled()) {
            ctx.alpha = (group->ignoreParentGroups ? 1.0f : ctx.alpha) * group->alpha;
        } else if (auto* mask = dynamic_cast<RectMask2D*>(c); mask && mask->enabled()) {
            if (auto* rt = dynamic_cast<const RectTransform*>(&object.transform())) {
                PixelRect r = RasterBounds(ctx, *rt);
                ctx.clip = ctx.clipped ? ctx.clip.Intersect(r) : r;
                ctx.clipped = true;
            }
        }
    }
    if (ctx.alpha > 0) {
        // An object's own graphics come before its children, so children are added on top of their
        // parent.
        for (Component* c : object.components())
            if (auto* g = dynamic_cast<Graphic*>(c); g && g->enabled()) g->Draw(ctx);
        for (Transform* child : object.transform().children()) Visit(child->gameObject(), ctx);
    }
    // Siblings share the context, so this object's alpha and clip must be undone before the next
    // one is visited.
    ctx.alpha = savedAlpha;
    ctx.clipped = savedClipped;
    ctx.clip = savedClip;
}

}  // namespace

void DrawCanvasTree(const Canvas& root, UiDrawContext& context) { Visit(root.gameObject(), context); }

}  // namespace engine
