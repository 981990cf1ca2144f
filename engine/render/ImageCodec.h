#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace engine {

// The widest and tallest image that loads, in pixels: 4096 x 4096 RGBA is
// 64 MB in memory, beyond what any screen of the game shows. A larger image
// is refused before it is decoded.
inline constexpr int kMaxImageSide = 4096;

// Decodes a PNG (or any image stb_image reads) into a premultiplied RGBA
// texture; null with `error` set when the file is missing, undecodable or
// larger than kMaxImageSide either way.
std::unique_ptr<Texture> DecodeImageFile(const std::filesystem::path& file, std::string& error);

// Writes `width` x `height` RGBA pixels (rows from the top, straight alpha)
// as a PNG, atomically; false with `error` set on failure.
bool WritePngFile(const std::filesystem::path& file, int width, int height, const std::uint8_t* rgba,
                  std::string& error);

}  // namespace engine
