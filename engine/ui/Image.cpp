/*
 * Turns an image element into quads for the UI draw list. Draw tints the colour, fits the
 * rectangle to the texture's aspect if asked, and then cuts rectangle and texture coordinates down
 * together for a linear fill. A radial fill keeps the full quad and passes its sweep on as quad
 * settings.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawContext.h"

namespace engine {

void Image::Describe(TypeBuilder<Image>& t) {
    t.Base<Graphic>();
    t.Field("sprite", &Image::sprite);
    t.Field("type", &Image::type);
    t.Field("fillMethod", &Image::fillMethod);
    t.Field("fillOrigin", &Image::fillOrigin);
    t.Field("fillAmount", &Image::fillAmount);
    t.Field("fillClockwise", &Image::fillClockwise);
    t.Field("preserveAspect", &Image::preserveAspect);
}

void Image::Draw(UiDrawContext& ctx) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    const Color& tint = transitionTint();
    Color c{color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
    if (c.a <= 0) return;
    Rect r = rt->rect();
    const Texture* texture = sprite && sprite->texture ? sprite->texture.get() : nullptr;
    // Runs before the fill, so a fill covers a fraction of the fitted rectangle. A 200 by 100
    // texture in a 100 by 100 rectangle becomes 100 by 50, moved up by 25.
    if (preserveAspect && texture && r.width > 0 && r.height > 0) {
        float aspect = static_cast<float>(texture->width()) / static_cast<float>(std::max(1, texture->height()));
        if (r.width / r.height > aspect) {
            float w = r.height * aspect;
            r.x += (r.width - w) * 0.5f;
            r.width = w;
        } else {
            float h = r.width / aspect;
            r.y += (r.height - h) * 0.5f;
            r.height = h;
        }
    }
    LocalToRaster map = ctx.MapOf(*rt);
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    if (type == ImageType::Filled) {
        const float fill = std::clamp(fillAmount, 0.0f, 1.0f);
        if (fill <= 0) return;
        if (fillMethod == FillMethod::Horizontal) {
            if (fillOrigin == 1) {
                r.x += r.width * (1 - fill);
                // Trimming u by the same fraction as the rectangle crops the picture instead of
                // squeezing it: a fill of 0.25 from the right shows u from 0.75 to 1.
                u0 = 1 - fill;
            } else {
                u1 = fill;
            }
            r.width *= fill;
        } else if (fillMethod == FillMethod::Vertical) {
            if (fillOrigin == 1) {
                r.y += r.height * (1 - fill);
                v1 = fill;
            } else {
                // Here v runs down while the rectangle's y runs up, so a fill from the bottom
                // keeps the high end of v.
                v0 = 1 - fill;
            }
            r.height *= fill;
        } else {
            std::size_t before = ctx.list->quads.size();
            ctx.AddRect(map, r, texture, c);
            // AddRect may add no quad; without this check the sweep would be written to an earlier
            // element's quad.
            if (ctx.list->quads.size() > before) {
                Quad& q = ctx.list->quads.back();
                q.radial = true;
                q.fillAmount = fill;
                // The double modulo brings negative origins into 0..3 as well: -1 becomes 3, and 5
                // becomes 1.
                q.fillStart = ((fillOrigin % 4) + 4) % 4;
                q.fillClockwise = fillClockwise;
            }
            return;
        }
    }
    ctx.AddRect(map, r, texture, c, u0, v0, u1, v1);
}

}  // namespace engine
