#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>

#include "engine/audio/DecodedAudio.h"

namespace engine {

// Decodes a whole Ogg Vorbis file held in memory (mono or stereo). On
// failure `error` says why and nothing is returned.
std::optional<DecodedAudio> DecodeVorbis(std::span<const std::byte> bytes, std::string& error);

}  // namespace engine
