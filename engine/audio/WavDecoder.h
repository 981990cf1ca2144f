#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>

#include "engine/audio/DecodedAudio.h"

namespace engine {

// Reads a RIFF/WAVE file held in memory: PCM of 8, 16, 24 or 32 bits, or
// 32-bit float, mono or stereo (plain or extensible format header). Every
// length is checked against the bytes there are; on failure `error` says
// what is wrong and nothing is returned.
std::optional<DecodedAudio> DecodeWav(std::span<const std::byte> bytes, std::string& error);

}  // namespace engine
