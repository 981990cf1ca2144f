/*
 * Places a sprite as a parallelogram in world space and turns it into one textured quad for the
 * frame's draw list. CollectDraws asks WorldCorners for three corners, maps them through the view
 * to raster coordinates, and leaves early when there is no image, no opacity or no overlap with
 * the view.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/CameraView.h"
#include "engine/render/DrawList.h"

namespace engine {

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& t) {
    t.Base<Renderer>();
    t.Field("sprite", &SpriteRenderer::sprite);
    t.Field("color", &SpriteRenderer::color);
    t.Field("flipX", &SpriteRenderer::flipX);
    t.Field("flipY", &SpriteRenderer::flipY);
}

bool SpriteRenderer::WorldCorners(Vector3& bottomLeft, Vector3& bottomRight, Vector3& topLeft) const {
    if (!sprite || !sprite->texture) return false;
    Vector2 size = sprite->worldSize();
    // The pivot lands on the local origin: a 2 x 1 sprite with pivot (0.5, 0) spans -1..1 across
    // and 0..1 up.
    float left = -sprite->pivot.x * size.x;
    float bottom = -sprite->pivot.y * size.y;
    const Transform& t = transform();
    bottomLeft = t.TransformPoint({left, bottom, 0});
    bottomRight = t.TransformPoint({left + size.x, bottom, 0});
    topLeft = t.TransformPoint({left, bottom + size.y, 0});
    return true;
}

void SpriteRenderer::CollectDraws(const Camera&, WorldDraws& draws) {
    Vector3 bl, br, tl;
    if (!WorldCorners(bl, br, tl)) return;
    PixelColor tint = PixelColor::FromColor(color, fadeMultiplier());
    if (tint.a == 0) return;
    Vector2 o = draws.view.ToRaster(tl);
    // Both edges are kept as offsets from the top-left corner, so rotation and skew survive and
    // the fourth corner is o + right + down.
    Vector2 right = draws.view.ToRaster(tl + (br - bl)) - o;
    Vector2 down = draws.view.ToRaster(bl) - o;
    // Skip sprites wholly off the image before they take list space.
    float minX = std::min({o.x, o.x + right.x, o.x + down.x, o.x + right.x + down.x});
    float maxX = std::max({o.x, o.x + right.x, o.x + down.x, o.x + right.x + down.x});
    float minY = std::min({o.y, o.y + right.y, o.y + down.y, o.y + right.y + down.y});
    float maxY = std::max({o.y, o.y + right.y, o.y + down.y, o.y + right.y + down.y});
    if (maxX < 0 || maxY < 0 || minX > draws.view.width || minY > draws.view.height) return;

    Quad q;
    q.ox = o.x, q.oy = o.y;
    q.ax = right.x, q.ay = right.y;
    q.bx = down.x, q.by = down.y;
    // Swapping the texture coordinates mirrors the image while the quad's corners stay put.
    q.u0 = flipX ? 1.0f : 0.0f, q.u1 = flipX ? 0.0f : 1.0f;
    q.v0 = flipY ? 1.0f : 0.0f, q.v1 = flipY ? 0.0f : 1.0f;
    q.texture = sprite->texture.get();
    q.color = tint;
    q.lit = true;
    draws.list.BeginItem(sortingLayer, sortingOrder, transform().position().z);
    draws.list.Add(q);
}

}  // namespace engine
