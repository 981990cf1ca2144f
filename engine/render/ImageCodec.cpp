/*
 * Loads images into premultiplied textures and saves straight-alpha pixels as PNG, using stb on
 * memory buffers while the engine's own helpers do the file access. Loading checks the byte count,
 * then the dimensions, then decodes, so an oversized image is refused before its pixels are
 * allocated.
 */
#include "engine/render/ImageCodec.h"

#include <string>
#include <vector>

#include "engine/core/AtomicFile.h"

// The decoder and encoder are compiled here with internal linkage, so no
// other library that also carries stb can clash with these symbols.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

namespace engine {

std::unique_ptr<Texture> DecodeImageFile(const std::filesystem::path& file, std::string& error) {
    auto bytes = ReadWholeFile(file);
    if (!bytes) {
        error = "cannot be read";
        return nullptr;
    }
    // stb takes the length as an int, so this check must come before the cast below.
    if (bytes->size() > static_cast<std::size_t>(INT32_MAX)) {
        error = "is too large";
        return nullptr;
    }
    int w = 0, h = 0, channels = 0;
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes->data());
    const int size = static_cast<int>(bytes->size());
    // If the header cannot be parsed the code goes on, and the full decode below reports the
    // reason.
    if (stbi_info_from_memory(data, size, &w, &h, &channels) && (w > kMaxImageSide || h > kMaxImageSide)) {
        const std::string side = std::to_string(kMaxImageSide);
        error = "is ";
        error += std::to_string(w);
        error += " x ";
        error += std::to_string(h);
        error += " pixels, larger than the " + side + " x " + side + " an image may be";
        return nullptr;
    }
    // The final 4 forces RGBA output whatever the file holds; channels receives the file's own
    // count and is not used for indexing.
    stbi_uc* pixels = stbi_load_from_memory(data, size, &w, &h, &channels, 4);
    if (!pixels) {
        error = std::string("is not a readable image (") + stbi_failure_reason() + ")";
        return nullptr;
    }
    auto texture = std::make_unique<Texture>(w, h, TextureFormat::Rgba8Premultiplied);
    std::uint8_t* out = texture->data();
    const std::size_t count = static_cast<std::size_t>(w) * h;
    for (std::size_t i = 0; i < count; ++i) {
        const unsigned a = pixels[i * 4 + 3];
        // Adding 127 rounds to nearest: 200 at alpha 128 gives 25727 / 255, so 100.
        for (int c = 0; c < 3; ++c) out[i * 4 + c] = static_cast<std::uint8_t>((pixels[i * 4 + c] * a + 127) / 255);
        out[i * 4 + 3] = static_cast<std::uint8_t>(a);
    }
    stbi_image_free(pixels);
    return texture;
}

namespace {
// stb may deliver the PNG in several pieces, so each call appends.
void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::byte>*>(context);
    const auto* begin = static_cast<const std::byte*>(data);
    out->insert(out->end(), begin, begin + size);
}
}  // namespace

bool WritePngFile(const std::filesystem::path& file, int width, int height, const std::uint8_t* rgba,
                  std::string& error) {
    std::vector<std::byte> encoded;
    // The stride of width * 4 means rows must be packed without padding.
    if (!stbi_write_png_to_func(AppendBytes, &encoded, width, height, 4, rgba, width * 4)) {
        error = "the image could not be encoded";
        return false;
    }
    return WriteFileAtomically(file, encoded, &error);
}

}  // namespace engine
