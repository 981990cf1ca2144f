#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/ui/FontFace.h"

namespace engine {

class AssetDatabase;
class World;
template <class T> class TypeBuilder;

// A typeface for text: a regular font file and, optionally, a bold one
// (without it bold text is emboldened from the regular outlines). Loaded
// from `x.font.json`: {"file": "x.ttf", "boldFile": "x-Bold.ttf"}, paths
// beside the JSON file or absolute.
class Font : public Asset {
public:
    // Null with `error` set when a file is missing or not a font; `failed`
    // then names the file that failed.
    static std::unique_ptr<Font> Open(const std::filesystem::path& regular, const std::filesystem::path& bold,
                                      std::string& error, std::filesystem::path* failed = nullptr);

    FontFace& regular() const { return *regular_; }
    // The bold face (the regular one emboldened when there is no bold file).
    FontFace& bold() const { return *bold_; }

    static void Describe(TypeBuilder<Font>& t);

private:
    std::unique_ptr<FontFace> regular_;
    std::unique_ptr<FontFace> bold_;
};

// Adds the loader for `.font.json` files.
void RegisterFontLoader(AssetDatabase& assets);

// The default typeface (DejaVu Sans and DejaVu Sans Bold) of a world,
// opened on first use; null, logged once, when the system has no such font.
Font* DefaultFont(World& world);

}  // namespace engine
