/*
 * Opens one font file for both HarfBuzz and FreeType, and caches rasterized glyphs in atlas pages.
 * Open reads the file once and both libraries point into `bytes_`, so that buffer must stay
 * unchanged for as long as they live. Glyph looks up a glyph and size, and on a miss renders it
 * and packs it into the last page. A returned reference holds until the atlas is emptied, which
 * can happen only when the draw serial changes.
 */
#include "engine/ui/FontFace.h"

#include <algorithm>
#include <cstring>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb-ot.h>
#include <hb.h>

#include "engine/core/AtomicFile.h"

namespace engine {
namespace {
constexpr int kPageSize = 1024;
constexpr int kMaxPixelSize = 512;
// Text drawn at ever new sizes (a zoom animation) would otherwise grow the
// atlas without end.
constexpr std::size_t kPageBudget = 8;
}  // namespace

std::unique_ptr<FontFace> FontFace::Open(const std::filesystem::path& file, bool syntheticBold, std::string& error) {
    auto data = ReadWholeFile(file);
    if (!data) {
        error = "cannot be read";
        return nullptr;
    }
    // The destructor tests each handle, so an early return below releases just what has been
    // created so far.
    std::unique_ptr<FontFace> f(new FontFace());
    f->bytes_.resize(data->size());
    if (!data->empty()) std::memcpy(f->bytes_.data(), data->data(), data->size());
    f->syntheticBold_ = syntheticBold;
    if (FT_Init_FreeType(&f->ftLibrary_) != 0) {
        error = "the font library could not start";
        return nullptr;
    }
    if (FT_New_Memory_Face(f->ftLibrary_, f->bytes_.data(), static_cast<FT_Long>(f->bytes_.size()), 0, &f->ftFace_) !=
            0 ||
        !FT_IS_SCALABLE(f->ftFace_)) {
        error = "is not a readable scalable font";
        return nullptr;
    }
    // Read-only mode with no destroy callback: HarfBuzz borrows the bytes and does not free them.
    f->hbBlob_ = hb_blob_create(reinterpret_cast<const char*>(f->bytes_.data()),
                                static_cast<unsigned>(f->bytes_.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    f->hbFace_ = hb_face_create(f->hbBlob_, 0);
    f->hbFont_ = hb_font_create(f->hbFace_);
    const unsigned upem = hb_face_get_upem(f->hbFace_);
    f->unitsPerEm_ = static_cast<float>(upem ? upem : 1000);
    // A scale equal to the em makes shaped positions come out in font units: 1024 in a 2048-unit
    // font is half an em.
    hb_font_set_scale(f->hbFont_, static_cast<int>(f->unitsPerEm_), static_cast<int>(f->unitsPerEm_));
    hb_ot_font_set_funcs(f->hbFont_);
    hb_font_extents_t extents{};
    // If the font gives no horizontal extents, the member defaults (0.8, -0.2 and 0) stay.
    if (hb_font_get_h_extents(f->hbFont_, &extents)) {
        f->ascender_ = extents.ascender / f->unitsPerEm_;
        f->descender_ = extents.descender / f->unitsPerEm_;
        f->lineGap_ = extents.line_gap / f->unitsPerEm_;
    }
    return f;
}

// Users go before what they use: the FreeType face before its library, and `bytes_`, a member,
// only after this body has run.
FontFace::~FontFace() {
    if (hbFont_) hb_font_destroy(hbFont_);
    if (hbFace_) hb_face_destroy(hbFace_);
    if (hbBlob_) hb_blob_destroy(hbBlob_);
    if (ftFace_) FT_Done_Face(ftFace_);
    if (ftLibrary_) FT_Done_FreeType(ftLibrary_);
}

std::uint32_t FontFace::GlyphIndex(char32_t codepoint) const {
    return ftFace_ ? FT_Get_Char_Index(ftFace_, static_cast<FT_ULong>(codepoint)) : 0;
}

// The shelf position describes the last page only, so earlier pages take no more glyphs.
void FontFace::NewPage() {
    pages_.push_back(std::make_unique<Texture>(kPageSize, kPageSize, TextureFormat::Alpha8));
    shelfX_ = shelfY_ = shelfHeight_ = 0;
}

const GlyphBitmap& FontFace::Glyph(std::uint32_t glyphId, int pixelSize, std::uint64_t drawSerial) {
    // Emptying waits for a new serial because quads of the current draw may still point at the
    // pages. Glyphs and pages go together, as each cached glyph holds a page pointer. If every
    // call passes the default 0, the atlas is not emptied.
    if (drawSerial != lastSerial_) {
        lastSerial_ = drawSerial;
        if (pages_.size() > kPageBudget) {
            glyphs_.clear();
            pages_.clear();
        }
    }
    // Sizes above the limit are drawn at the limit, so the bitmap can be smaller than asked for.
    // The clamp also keeps the size within the low 16 bits of the key.
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    const std::uint64_t key = (static_cast<std::uint64_t>(glyphId) << 16) | static_cast<std::uint64_t>(pixelSize);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    // The entry is stored before rendering, so a blank or failed glyph is remembered as empty and
    // not tried again.
    GlyphBitmap& out = glyphs_[key];
    if (currentPixelSize_ != pixelSize) {
        if (FT_Set_Pixel_Sizes(ftFace_, 0, static_cast<FT_UInt>(pixelSize)) != 0) return out;
        currentPixelSize_ = pixelSize;
    }
    if (FT_Load_Glyph(ftFace_, glyphId, FT_LOAD_TARGET_LIGHT) != 0) return out;
    FT_GlyphSlot slot = ftFace_->glyph;
    // The strength is in 1/64 pixels: a 24th of the em, but at least half a pixel. At 48 pixels it
    // is 128, two pixels; below 12 pixels the minimum of 32 applies.
    if (syntheticBold_ && slot->format == FT_GLYPH_FORMAT_OUTLINE)
        FT_Outline_Embolden(&slot->outline, std::max<FT_Pos>(32, pixelSize * 64 / 24));
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return out;
    const FT_Bitmap& bitmap = slot->bitmap;
    const int w = static_cast<int>(bitmap.width), h = static_cast<int>(bitmap.rows);
    if (w <= 0 || h <= 0 || w + 2 > kPageSize || h + 2 > kPageSize) return out;
    // Shelf packing with a one-pixel gutter so neighbours never bleed.
    if (pages_.empty()) NewPage();
    // A full shelf is closed at the height of its tallest glyph.
    if (shelfX_ + w + 1 > kPageSize) {
        shelfX_ = 0;
        shelfY_ += shelfHeight_ + 1;
        shelfHeight_ = 0;
    }
    if (shelfY_ + h + 1 > kPageSize) NewPage();
    Texture& page = *pages_.back();
    for (int row = 0; row < h; ++row) {
        // The pitch is the byte distance between rows and may exceed the width, hence the copy row
        // by row.
        const unsigned char* src = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
        std::memcpy(page.row(shelfY_ + row) + shelfX_, src, static_cast<std::size_t>(w));
    }
    out.page = &page;
    out.x = shelfX_;
    out.y = shelfY_;
    out.width = w;
    out.height = h;
    out.left = slot->bitmap_left;
    out.top = slot->bitmap_top;
    shelfX_ += w + 1;
    shelfHeight_ = std::max(shelfHeight_, h);
    return out;
}

}  // namespace engine
