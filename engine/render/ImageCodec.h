#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace engine {

// Decodes a PNG (or any image stb_image reads) into a premultiplied RGBA
// texture; null with `error` set when the file is missing or undecodable.
std::unique_ptr<Texture> DecodeImageFile(const std::filesystem::path& file, std::string& error);

// Writes `width` x `height` RGBA pixels (rows from the top, straight alpha)
// as a PNG, atomically; false with `error` set on failure.
bool WritePngFile(const std::filesystem::path& file, int width, int height, const std::uint8_t* rgba,
                  std::string& error);

}  // namespace engine
