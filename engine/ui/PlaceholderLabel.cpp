/*
 * Draws a one-line label straight into a texture's premultiplied pixels on the CPU. The font size
 * starts from the texture's height and is reduced if the laid-out text is too wide. The glyph
 * bitmaps are then blended over the existing pixels, clipped to the texture. Without a font, a
 * label or the expected pixel format, the texture stays as it was.
 */
#include "engine/ui/PlaceholderLabel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/render/Texture.h"
#include "engine/ui/Font.h"
#include "engine/ui/TextLayout.h"

namespace engine {

void PaintPlaceholderLabel(World& world, Texture& target, const std::string& label, const Color& color) {
    Font* font = DefaultFont(world);
    if (!font || target.format() != TextureFormat::Rgba8Premultiplied || label.empty()) return;
    const float w = static_cast<float>(target.width()), h = static_cast<float>(target.height());
    float size = std::clamp(h * 0.3f, 6.0f, 64.0f);
    TextShaper& shaper = world.Local<TextShaper>();
    TextLayoutSettings settings;
    settings.rect = {0, 0, w, h};
    settings.wrap = false;
    settings.alignment = TextAnchor::MiddleCenter;
    TextLayoutResult layout;
    // Width grows roughly with font size, so one proportional correction is tried. In a 200 by 100
    // texture the size starts at 30; a width of 360 against the allowed 180 gives 15 for the
    // second layout.
    for (int attempt = 0; attempt < 2; ++attempt) {
        settings.baseSize = size;
        // Rich text is off, so tags in a label appear as written.
        shaper.Layout(ParseRichText(label, size, false), *font, settings, layout);
        if (layout.width <= w * 0.9f || layout.width <= 0) break;
        size = std::max(4.0f, size * w * 0.9f / layout.width);
    }
    const float a = std::clamp(color.a, 0.0f, 1.0f);
    // The colour is multiplied by alpha here to match the target's premultiplied format.
    const unsigned cr = static_cast<unsigned>(std::lround(color.r * a * 255));
    const unsigned cg = static_cast<unsigned>(std::lround(color.g * a * 255));
    const unsigned cb = static_cast<unsigned>(std::lround(color.b * a * 255));
    const unsigned ca = static_cast<unsigned>(std::lround(a * 255));
    for (const LaidGlyph& g : layout.glyphs) {
        const GlyphBitmap& bm = font->regular().Glyph(g.glyph, static_cast<int>(std::lround(g.size)));
        if (!bm.page) continue;
        const int x0 = static_cast<int>(std::lround(g.x)) + bm.left;
        // Layout y runs up from the bottom while texture rows count down, so y is flipped before
        // the bitmap's own offset is applied.
        const int y0 = static_cast<int>(std::lround(h - g.y)) - bm.top;
        for (int y = 0; y < bm.height; ++y) {
            const int ty = y0 + y;
            if (ty < 0 || ty >= target.height()) continue;
            const std::uint8_t* src = bm.page->row(bm.y + y) + bm.x;
            std::uint8_t* dst = target.row(ty);
            for (int x = 0; x < bm.width; ++x) {
                const int tx = x0 + x;
                const unsigned cov = src[x];
                if (tx < 0 || tx >= target.width() || cov == 0) continue;
                std::uint8_t* p = dst + tx * 4;
                // Coverage scales the label's alpha, and the rest of the old pixel shows through.
                // Opaque black at coverage 128 over white leaves 127 in each colour channel.
                const unsigned sa = ca * cov / 255, inv = 255 - sa;
                p[0] = static_cast<std::uint8_t>(std::min(255u, cr * cov / 255 + p[0] * inv / 255));
                p[1] = static_cast<std::uint8_t>(std::min(255u, cg * cov / 255 + p[1] * inv / 255));
                p[2] = static_cast<std::uint8_t>(std::min(255u, cb * cov / 255 + p[2] * inv / 255));
                p[3] = static_cast<std::uint8_t>(std::min(255u, sa + p[3] * inv / 255));
            }
        }
    }
}

}  // namespace engine
