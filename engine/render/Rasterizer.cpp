/*
 * Draws quads in software into a premultiplied RGBA image. DrawItems hands each quad of a sorted
 * list to DrawQuad, which clips it, gathers its flags and jumps through a table to a fill loop
 * compiled for them. The loop maps pixel centres back to quad coordinates, and ShadePixel samples,
 * tints, lights and blends. The light buffer must be begun at the framebuffer's size before lit
 * quads are drawn, because its rows are indexed with framebuffer coordinates. ApplyGrading then
 * recolours the pixels in place.
 */
#include "engine/render/Rasterizer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <utility>

#include "engine/render/Texture.h"

namespace engine {

// Negative sizes become 0, and the pixels are reset to transparent black even when the size stays
// the same.
void Framebuffer::Resize(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    pixels_.assign(static_cast<std::size_t>(width_) * height_ * 4, 0);
}

void Framebuffer::Clear(PixelColor c) {
    // Both sizes are tested because a zero height with a positive width would still write a first
    // row into an empty vector.
    if (width_ == 0 || height_ == 0) return;
    // One row by pixels, the others copied from it.
    std::uint8_t* first = pixels_.data();
    for (int x = 0; x < width_; ++x) {
        first[x * 4] = c.r;
        first[x * 4 + 1] = c.g;
        first[x * 4 + 2] = c.b;
        first[x * 4 + 3] = c.a;
    }
    const std::size_t rowBytes = static_cast<std::size_t>(width_) * 4;
    for (int y = 1; y < height_; ++y) std::memcpy(first + y * rowBytes, first, rowBytes);
}

PixelColor Framebuffer::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    const std::uint8_t* p = pixels_.data() + (static_cast<std::size_t>(y) * width_ + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

// ---- Light ----

void LightBuffer::Begin(int width, int height, float r, float g, float b) {
    active_ = true;
    width_ = width;
    height_ = height;
    // Fixed point with 8 fraction bits: a multiplier of 1.5 is stored as 384, and the 16-bit
    // ceiling lies just below 256.
    auto fixed = [](float v) { return static_cast<std::uint16_t>(std::clamp(v * 256.0f, 0.0f, 65535.0f)); };
    const std::uint16_t cr = fixed(r), cg = fixed(g), cb = fixed(b);
    values_.resize(static_cast<std::size_t>(width) * height * 3);
    for (std::size_t i = 0; i < values_.size(); i += 3) {
        values_[i] = cr;
        values_[i + 1] = cg;
        values_[i + 2] = cb;
    }
}

// Adds onto the values Begin wrote, so lights accumulate over the ambient; on an inactive buffer
// it does nothing.
void LightBuffer::AddPointLight(float cx, float cy, float inner, float outer, float r, float g, float b) {
    if (!active_ || outer <= 0) return;
    inner = std::clamp(inner, 0.0f, outer);
    const int x0 = std::max(0, static_cast<int>(std::floor(cx - outer)));
    // The upper ends are exclusive. The box may be slightly too large, since pixels at or beyond
    // the outer radius are skipped below.
    const int x1 = std::min(width_, static_cast<int>(std::ceil(cx + outer)) + 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(cy - outer)));
    const int y1 = std::min(height_, static_cast<int>(std::ceil(cy + outer)) + 1);
    const float span = outer - inner;
    for (int y = y0; y < y1; ++y) {
        std::uint16_t* row = values_.data() + static_cast<std::size_t>(y) * width_ * 3;
        const float dy = y + 0.5f - cy;
        for (int x = x0; x < x1; ++x) {
            const float dx = x + 0.5f - cx;
            const float d = std::sqrt(dx * dx + dy * dy);
            if (d >= outer) continue;
            float f = 1;
            if (d > inner && span > 0) {
                // Smoothstep falloff: with inner 10 and outer 20, d = 15 gives t = 0.5 and f =
                // 0.5, while d = 17.5 gives t = 0.25 and f = 0.15625.
                float t = (outer - d) / span;
                f = t * t * (3 - 2 * t);
            }
            auto add = [f](std::uint16_t& v, float c) {
                // Stops at the 16-bit ceiling, as wrapping round would turn strongly overlapping
                // lights dark.
                v = static_cast<std::uint16_t>(std::min(65535.0f, v + c * f * 256.0f));
            };
            add(row[x * 3], r);
            add(row[x * 3 + 1], g);
            add(row[x * 3 + 2], b);
        }
    }
}

// ---- Quads ----

namespace {

// Divides a product of two bytes by 255, rounded to nearest, without a division: 128 * 128 = 16384
// gives (16512 + 64) >> 8 = 64, and 255 * 255 gives exactly 255.
inline unsigned Div255(unsigned v) { return (v + 128 + ((v + 128) >> 8)) >> 8; }

// Source-over for premultiplied colour: the source is added as it is and the destination is scaled
// by 255 - a. With r = a = 128 over a red of 200, the result is 128 + 100 = 228. Lighting can
// raise a colour above its alpha, so the sums are capped at 255 before they are narrowed to a
// byte.
inline void Blend(std::uint8_t* d, unsigned r, unsigned g, unsigned b, unsigned a) {
    if (a >= 255) {
        d[0] = static_cast<std::uint8_t>(r);
        d[1] = static_cast<std::uint8_t>(g);
        d[2] = static_cast<std::uint8_t>(b);
        d[3] = 255;
        return;
    }
    const unsigned inv = 255 - a;
    d[0] = static_cast<std::uint8_t>(std::min(255u, r + Div255(d[0] * inv)));
    d[1] = static_cast<std::uint8_t>(std::min(255u, g + Div255(d[1] * inv)));
    d[2] = static_cast<std::uint8_t>(std::min(255u, b + Div255(d[2] * inv)));
    d[3] = static_cast<std::uint8_t>(std::min(255u, a + Div255(d[3] * inv)));
}

// What a quad draws with; the flags are compile-time so each kind of quad
// gets its own branch-free pixel loop.
struct Paint {
    const Texture* texture;
    // The tint counts as premultiplied, since a solid quad passes it to Blend without scaling by
    // alpha.
    unsigned tr, tg, tb, ta;
    // Read only by fills compiled with kLit, so it may be null for the others.
    const LightBuffer* light;
};

// The bits add up to an index into kFills: a textured, tinted and lit quad is 1 + 4 + 8 = 13.
// Another flag would double the size that table needs.
enum PaintFlags : unsigned { kTextured = 1, kAlpha8 = 2, kTinted = 4, kLit = 8 };

// Shades one pixel from its texel row (null for a solid quad) and blends it in.
template <unsigned F>
inline void ShadePixel(const Paint& p, const std::uint8_t* texel, const std::uint16_t* lightRow, int x,
                       std::uint8_t* dst) {
    unsigned r, g, b, a;
    if constexpr (!(F & kTextured)) {
        r = p.tr, g = p.tg, b = p.tb, a = p.ta;
    } else if constexpr ((F & kAlpha8) != 0) {
        // The single byte is coverage and scales the whole tint, alpha included. The tint is
        // applied with or without kTinted.
        const unsigned cov = *texel;
        if (!cov) return;
        r = Div255(p.tr * cov), g = Div255(p.tg * cov), b = Div255(p.tb * cov), a = Div255(p.ta * cov);
    } else if constexpr ((F & kTinted) != 0) {
        if (!texel[3]) return;
        r = Div255(texel[0] * p.tr), g = Div255(texel[1] * p.tg), b = Div255(texel[2] * p.tb), a = Div255(texel[3] * p.ta);
    } else {
        a = texel[3];
        if (!a) return;
        // An opaque unlit texel simply replaces the destination; a lit one cannot take this
        // shortcut because its colour still has to change.
        if (a == 255 && !(F & kLit)) {
            std::copy_n(texel, 4, dst);
            return;
        }
        r = texel[0], g = texel[1], b = texel[2];
    }
    // Rounding can bring a faint alpha down to 0, as with texel alpha 1 and tint alpha 127; such a
    // pixel leaves the image untouched.
    if (!a) return;
    if constexpr ((F & kLit) != 0) {
        const std::uint16_t* l = lightRow + x * 3;
        // 256 is the neutral factor and the 128 rounds: a value of 100 under light 384 becomes
        // (38400 + 128) >> 8 = 150. Alpha is not lit.
        r = std::min(255u, (r * l[0] + 128) >> 8);
        g = std::min(255u, (g * l[1] + 128) >> 8);
        b = std::min(255u, (b * l[2] + 128) >> 8);
    }
    Blend(dst, r, g, b, a);
}

// Picks the nearest texel and clamps at the edges: with size 4, u = 0.6 gives 2 and u = 1 gives 3.
// The size must be at least 1, which DrawQuad ensures by turning away empty textures.
inline int TexelIndex(float u, int size) {
    int i = static_cast<int>(std::floor(u * static_cast<float>(size)));
    return std::clamp(i, 0, size - 1);
}

// Whether (s, t) in the unit square lies inside a radial fill.
inline bool InsideRadial(const Quad& q, float s, float t) {
    if (q.fillAmount >= 1) return true;
    // Without this test an amount of 0 would still let through points whose angle is exactly 0.
    if (q.fillAmount <= 0) return false;
    // Clockwise angle from the bottom of the quad (t grows downwards).
    constexpr float kTurn = 6.28318531f;
    float dx = s - 0.5f, dy = t - 0.5f;
    // fillStart counts quarter turns clockwise from the bottom, so 1 starts at the left, 2 at the
    // top and 3 at the right.
    float angle = std::atan2(-dx, dy) - q.fillStart * (kTurn / 4);
    angle = std::fmod(angle, kTurn);
    if (angle < 0) angle += kTurn;
    // The other direction mirrors the angle. 0 stays 0, because a full turn would move the
    // starting edge to the very end of the fill.
    if (!q.fillClockwise) angle = angle == 0 ? 0 : kTurn - angle;
    return angle <= q.fillAmount * kTurn;
}

struct Span {
    PixelRect box;
    int tw, th, bpp;
    // Signed texture extents across the quad, so a u1 below u0 samples the texture mirrored.
    float du, dv;
};

// Axis-aligned: the texel column of each pixel column is the same on every row.
template <unsigned F>
void FillAxisAligned(Framebuffer& target, const Quad& q, const Paint& p, const Span& span) {
    // Kept per thread so that its storage is reused between quads. Each entry is a byte offset
    // into a texture row, or -1 for a column outside the quad.
    static thread_local std::vector<int> columns;
    const PixelRect& box = span.box;
    columns.resize(static_cast<std::size_t>(box.x1 - box.x0));
    // Starts as an empty range, so a quad that covers no column centre draws nothing.
    int first = box.x1, last = box.x0;
    for (int x = box.x0; x < box.x1; ++x) {
        // Samples at the pixel centre: with ox = 10 and ax = 4, columns 10 to 13 give 0.125 to
        // 0.875 and column 14 falls outside. A negative ax mirrors the quad and still works; it
        // cannot be 0 here, because DrawQuad rejects a vanishing determinant.
        const float s = (x + 0.5f - q.ox) / q.ax;
        const bool inside = s >= 0 && s < 1;
        columns[static_cast<std::size_t>(x - box.x0)] = inside ? TexelIndex(q.u0 + s * span.du, span.tw) * span.bpp : -1;
        if (inside) first = std::min(first, x), last = std::max(last, x + 1);
    }
    const int stride = target.width() * 4;
    for (int y = box.y0; y < box.y1; ++y) {
        const float t = (y + 0.5f - q.oy) / q.by;
        if (t < 0 || t >= 1) continue;
        const std::uint8_t* texRow = (F & kTextured) ? q.texture->row(TexelIndex(q.v0 + t * span.dv, span.th)) : nullptr;
        const std::uint16_t* lightRow = (F & kLit) ? p.light->row(y) : nullptr;
        std::uint8_t* row = target.data() + static_cast<std::size_t>(y) * stride;
        for (int x = first; x < last; ++x) {
            const int column = columns[static_cast<std::size_t>(x - box.x0)];
            if (column < 0) continue;
            ShadePixel<F>(p, texRow ? texRow + column : nullptr, lightRow, x, row + x * 4);
        }
    }
}

// Any parallelogram: the edge matrix inverted, walking the bounding box.
template <unsigned F>
void FillGeneral(Framebuffer& target, const Quad& q, const Paint& p, const Span& span, float det) {
    const PixelRect& box = span.box;
    // Inverse of the matrix whose columns are the edges (ax, ay) and (bx, by). For edges (0, 2)
    // and (-2, 0), det is 4, and the offset (-1, 1) maps to s = 0.5, t = 0.5, the middle of the
    // quad.
    const float sx = q.by / det, sy = -q.bx / det;
    const float tx = -q.ay / det, ty = q.ax / det;
    const int stride = target.width() * 4;
    for (int y = box.y0; y < box.y1; ++y) {
        const float dy = y + 0.5f - q.oy;
        const float dx = box.x0 + 0.5f - q.ox;
        // Computed afresh for each row, which keeps the rounding error of the repeated additions
        // within one row.
        float s = dx * sx + dy * sy;
        float t = dx * tx + dy * ty;
        const std::uint16_t* lightRow = (F & kLit) ? p.light->row(y) : nullptr;
        std::uint8_t* row = target.data() + static_cast<std::size_t>(y) * stride;
        // s and t advance in the loop header so that the continue statements below cannot skip the
        // step.
        for (int x = box.x0; x < box.x1; ++x, s += sx, t += tx) {
            if (s < 0 || s >= 1 || t < 0 || t >= 1) continue;
            if (q.radial && !InsideRadial(q, s, t)) continue;
            const std::uint8_t* texel = nullptr;
            if constexpr ((F & kTextured) != 0)
                texel = q.texture->row(TexelIndex(q.v0 + t * span.dv, span.th)) +
                        TexelIndex(q.u0 + s * span.du, span.tw) * span.bpp;
            ShadePixel<F>(p, texel, lightRow, x, row + x * 4);
        }
    }
}

template <unsigned F>
void Fill(Framebuffer& target, const Quad& q, const Paint& p, const Span& span, float det) {
    // The axis-aligned loop has no radial test, so radial quads take the general path even when
    // upright.
    if (q.ay == 0 && q.bx == 0 && !q.radial) FillAxisAligned<F>(target, q, p, span);
    else FillGeneral<F>(target, q, p, span, det);
}

using FillFn = void (*)(Framebuffer&, const Quad&, const Paint&, const Span&, float);
template <unsigned... F> constexpr std::array<FillFn, sizeof...(F)> MakeFills(std::integer_sequence<unsigned, F...>) {
    return {&Fill<F>...};
}
// Entry i is Fill<i>, so the flags serve directly as the index. Combinations DrawQuad does not
// produce, such as kAlpha8 without kTextured, are compiled too and keep the table without gaps.
constexpr auto kFills = MakeFills(std::make_integer_sequence<unsigned, 16>{});

}  // namespace

void DrawQuad(Framebuffer& target, const Quad& q, const LightBuffer* light) {
    PixelRect bounds{0, 0, target.width(), target.height()};
    if (q.clipped) bounds = bounds.Intersect(q.clip);
    // The four corners of the parallelogram; taking the extremes over all of them also covers
    // rotated and mirrored quads.
    const float xs[4] = {q.ox, q.ox + q.ax, q.ox + q.bx, q.ox + q.ax + q.bx};
    const float ys[4] = {q.oy, q.oy + q.ay, q.oy + q.by, q.oy + q.ay + q.by};
    PixelRect box{static_cast<int>(std::floor(*std::min_element(xs, xs + 4))),
                  static_cast<int>(std::floor(*std::min_element(ys, ys + 4))),
                  static_cast<int>(std::ceil(*std::max_element(xs, xs + 4))),
                  static_cast<int>(std::ceil(*std::max_element(ys, ys + 4)))};
    box = box.Intersect(bounds);
    if (box.empty() || q.color.a == 0) return;
    const float det = q.ax * q.by - q.ay * q.bx;
    // A quad squashed to a line has no inverse, and the fills divide by det or by its edge
    // lengths.
    if (std::fabs(det) < 1e-9f) return;
    if (q.texture && (q.texture->width() <= 0 || q.texture->height() <= 0)) return;

    unsigned flags = 0;
    if (q.texture) flags |= kTextured;
    if (q.texture && q.texture->format() == TextureFormat::Alpha8) flags |= kAlpha8;
    // Opaque white would leave the texels unchanged, so it uses the loop without the tint
    // multiplications.
    if (!(q.color.r == 255 && q.color.g == 255 && q.color.b == 255 && q.color.a == 255)) flags |= kTinted;
    if (q.lit && light && light->active()) flags |= kLit;
    Paint paint{q.texture, q.color.r, q.color.g, q.color.b, q.color.a, light};
    // A solid quad gets a 1 by 1 size with 0 bytes per texel, so the axis-aligned fill computes
    // offset 0 for its inside columns and its -1 test still works.
    Span span{box, q.texture ? q.texture->width() : 1, q.texture ? q.texture->height() : 1,
              q.texture ? q.texture->bytesPerPixel() : 0, q.u1 - q.u0, q.v1 - q.v0};
    kFills[flags](target, q, paint, span, det);
}

// There is no depth test: later quads cover earlier ones, so the list must already be sorted.
void DrawItems(Framebuffer& target, const DrawList& list, const LightBuffer* light) {
    for (const DrawItem& item : list.items)
        for (std::uint32_t i = 0; i < item.quadCount; ++i) DrawQuad(target, list.quads[item.firstQuad + i], light);
}

void ApplyGrading(Framebuffer& target, const GradingTables& tables) {
    std::uint8_t* p = target.data();
    const std::size_t count = static_cast<std::size_t>(target.width()) * target.height();
    for (std::size_t i = 0; i < count; ++i, p += 4) {
        const unsigned a = p[3];
        if (a == 255) {
            p[0] = tables[0][p[0]];
            p[1] = tables[1][p[1]];
            p[2] = tables[2][p[2]];
        } else if (a > 0) {
            for (int c = 0; c < 3; ++c) {
                // The tables expect straight colour, so alpha is divided out and multiplied back
                // in afterwards: 64 at alpha 128 becomes (16320 + 64) / 128 = 128. The cap keeps
                // the index within the table when a colour exceeds its alpha.
                unsigned straight = std::min(255u, (p[c] * 255u + a / 2) / a);
                p[c] = static_cast<std::uint8_t>(Div255(tables[static_cast<std::size_t>(c)][straight] * a));
            }
        }
    }
}

}  // namespace engine
