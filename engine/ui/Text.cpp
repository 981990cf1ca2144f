/*
 * Turns a label's string and style fields into placed glyphs and draws them as textured quads. The
 * fields can change without any call, so CurrentKey takes a snapshot of what the layout depends
 * on, and ForceLayout shapes again only when it differs from the snapshot of the last layout.
 * Draw, layout() and characterCount() go through that check first, while PreferredSize keeps a
 * snapshot and a result of its own. The shaping itself is done by the current world's TextShaper.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawContext.h"

namespace engine {

void Text::Describe(TypeBuilder<Text>& t) {
    t.Base<Graphic>();
    t.Field("text", &Text::text);
    t.Field("font", &Text::font);
    t.Field("fontSize", &Text::fontSize);
    t.Field("alignment", &Text::alignment);
    t.Field("richText", &Text::richText);
    t.Field("wrap", &Text::wrap);
    t.Field("lineSpacing", &Text::lineSpacing);
    t.Field("maxVisibleCharacters", &Text::maxVisibleCharacters);
    t.Method("SetText", &Text::SetText);
}

Font* Text::ResolvedFont() const {
    if (font) return font.get();
    World* world = World::Current();
    return world ? DefaultFont(*world) : nullptr;
}

// Leaves out maxVisibleCharacters and the colour, which Draw applies itself, so changing them
// keeps the layout. The font is compared by address after the default is resolved, so a different
// default also makes the key differ.
Text::Key Text::CurrentKey() const {
    Key k;
    k.text = text;
    k.font = ResolvedFont();
    k.size = fontSize;
    k.alignment = alignment;
    k.rich = richText;
    k.wrap = wrap;
    k.lineSpacing = lineSpacing;
    if (RectTransform* rt = rectTransform()) {
        Rect r = rt->rect();
        k.width = r.width;
        k.height = r.height;
    }
    return k;
}

void Text::Relayout(const Key& key, Font& face) {
    ParsedText parsed = ParseRichText(key.text, key.size, key.rich);
    TextLayoutSettings settings;
    if (RectTransform* rt = rectTransform()) settings.rect = rt->rect();
    settings.wrap = key.wrap;
    settings.alignment = key.alignment;
    settings.lineSpacing = key.lineSpacing;
    settings.baseSize = key.size;
    World::Current()->Local<TextShaper>().Layout(parsed, face, settings, layout_);
    key_ = key;
    laidOut_ = true;
    ++layoutCount_;
}

void Text::ForceLayout() {
    Key key = CurrentKey();
    if (laidOut_ && key == key_) return;
    // Without a font the empty layout is stored under its key like a real one: the character count
    // is 0 and layoutCount_ does not move. A font that turns up later changes the key and so leads
    // to a real layout.
    if (!key.font) {
        layout_ = {};
        key_ = key;
        laidOut_ = true;
        return;
    }
    Relayout(key, *key.font);
}

const TextLayoutResult& Text::layout() {
    ForceLayout();
    return layout_;
}

int Text::characterCount() { return layout().characterCount; }

Vector2 Text::PreferredSize() {
    Key key = CurrentKey();
    if (preferredValid_ && key == preferredKey_) return preferred_;
    preferredKey_ = key;
    preferredValid_ = true;
    preferred_ = {};
    if (!key.font) return preferred_;
    Font& face = *key.font;
    ParsedText parsed = ParseRichText(key.text, key.size, key.rich);
    TextLayoutSettings settings;
    settings.wrap = false;
    settings.lineSpacing = key.lineSpacing;
    settings.baseSize = key.size;
    TextLayoutResult result;
    TextShaper& shaper = World::Current()->Local<TextShaper>();
    shaper.Layout(parsed, face, settings, result);
    preferred_.x = result.width;
    preferred_.y = result.height;
    // Only the height comes from this second pass; the width stays the unwrapped one. Text 300
    // wide in a rectangle 200 wide reports x = 300 and the height of its lines wrapped at 200.
    if (key.wrap && key.width > 0 && result.width > key.width) {
        settings.wrap = true;
        settings.rect.width = key.width;
        shaper.Layout(parsed, face, settings, result);
        preferred_.y = result.height;
    }
    return preferred_;
}

void Text::Draw(UiDrawContext& ctx) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    ForceLayout();
    // Glyph indices only make sense in the font that shaped them, so the font is taken from the
    // layout's key.
    Font* face = key_.font;
    if (!face || layout_.glyphs.empty()) return;
    const LocalToRaster map = ctx.MapOf(*rt);
    const float pixelsPerUnit = map.scale();
    if (pixelsPerUnit <= 0) return;
    const Color& tint = transitionTint();
    // Local y points up and raster y down, so an unrotated, unflipped element has a negative
    // yAxis.y.
    const bool upright = map.axisAligned() && map.xAxis.x > 0 && map.yAxis.y < 0;
    const Vector2 down = map.yAxis * (-1.0f / pixelsPerUnit);
    const Vector2 right = map.xAxis * (1.0f / pixelsPerUnit);
    for (const LaidGlyph& g : layout_.glyphs) {
        if (g.charIndex >= maxVisibleCharacters || g.size <= 0) continue;
        // Bitmaps are requested at their final pixel size: 24 units at 1.5 pixels per unit ask for
        // 36. Sizes that round to 0 are skipped.
        const int pixelSize = static_cast<int>(std::lround(g.size * pixelsPerUnit));
        if (pixelSize < 1) continue;
        const GlyphBitmap& bm = (g.bold ? face->bold() : face->regular()).Glyph(g.glyph, pixelSize, ctx.drawSerial);
        if (!bm.page) continue;
        // A colour tag replaces the label's colour, but its alpha is still multiplied by the
        // label's, so fading the label fades tagged text too.
        Color c = g.hasColor ? Color{g.color.r, g.color.g, g.color.b, g.color.a * color.a} : color;
        c = {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
        Quad q;
        Vector2 pen = map.Apply(g.x, g.y);
        if (upright) {
            // Whole pixels keep the glyph's bitmap one to one with the screen.
            q.ox = std::round(pen.x) + static_cast<float>(bm.left);
            q.oy = std::round(pen.y) - static_cast<float>(bm.top);
            q.ax = static_cast<float>(bm.width), q.ay = 0;
            q.bx = 0, q.by = static_cast<float>(bm.height);
        } else {
            // The bitmap's offsets and edges follow the element's own axes here, without rounding,
            // so rotated or mirrored text keeps its shape.
            Vector2 o = pen + right * static_cast<float>(bm.left) - down * static_cast<float>(bm.top);
            q.ox = o.x, q.oy = o.y;
            q.ax = right.x * bm.width, q.ay = right.y * bm.width;
            q.bx = down.x * bm.height, q.by = down.y * bm.height;
        }
        const float pw = static_cast<float>(bm.page->width()), ph = static_cast<float>(bm.page->height());
        q.u0 = bm.x / pw, q.v0 = bm.y / ph;
        q.u1 = (bm.x + bm.width) / pw, q.v1 = (bm.y + bm.height) / ph;
        q.texture = bm.page;
        q.color = PixelColor::FromColor(c);
        ctx.AddQuad(q);
    }
}

}  // namespace engine
