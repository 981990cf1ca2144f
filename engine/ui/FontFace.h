#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Texture.h"

struct hb_font_t;
struct hb_face_t;
struct hb_blob_t;
struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace engine {

// A rasterized glyph in an atlas page: where it lies there, and how it
// stands on the pen position (pixels, y up from the baseline).
struct GlyphBitmap {
    const Texture* page = nullptr;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
};

// One font file: HarfBuzz shapes with it in font units, FreeType draws its
// glyphs at the pixel sizes asked for into shared atlas pages.
class FontFace {
public:
    // Null with `error` set when the file is missing or not a font; the
    // error does not name the file, so the caller can name it as its user knows it.
    static std::unique_ptr<FontFace> Open(const std::filesystem::path& file, bool syntheticBold, std::string& error);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    hb_font_t* shapingFont() const { return hbFont_; }
    // Font units per em; shaped advances and offsets are in these units.
    float unitsPerEm() const { return unitsPerEm_; }
    // Above and below the baseline, and the gap between lines, per em (descender negative).
    float ascender() const { return ascender_; }
    float descender() const { return descender_; }
    float lineGap() const { return lineGap_; }
    // The glyph drawn at `pixelSize` pixels per em; empty (no page) for blank
    // glyphs. `drawSerial` names the draw asking: the atlas is only ever
    // emptied (when it has grown past its budget) as a new draw begins, so
    // the pages a draw refers to stay valid until it is done.
    const GlyphBitmap& Glyph(std::uint32_t glyphId, int pixelSize, std::uint64_t drawSerial = 0);
    // Atlas pages in use (each 1024 x 1024 bytes).
    std::size_t pageCount() const { return pages_.size(); }
    // The glyph a code point maps to without shaping (0 when missing).
    std::uint32_t GlyphIndex(char32_t codepoint) const;

private:
    FontFace() = default;
    void NewPage();

    std::vector<unsigned char> bytes_;
    hb_blob_t* hbBlob_ = nullptr;
    hb_face_t* hbFace_ = nullptr;
    hb_font_t* hbFont_ = nullptr;
    FT_LibraryRec_* ftLibrary_ = nullptr;
    FT_FaceRec_* ftFace_ = nullptr;
    bool syntheticBold_ = false;
    float unitsPerEm_ = 1000;
    float ascender_ = 0.8f;
    float descender_ = -0.2f;
    float lineGap_ = 0;
    int currentPixelSize_ = 0;

    std::unordered_map<std::uint64_t, GlyphBitmap> glyphs_;
    std::vector<std::unique_ptr<Texture>> pages_;
    int shelfX_ = 0;
    int shelfY_ = 0;
    int shelfHeight_ = 0;
    std::uint64_t lastSerial_ = 0;
};

}  // namespace engine
