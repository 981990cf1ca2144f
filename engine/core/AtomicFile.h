#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Whole-file writes that never leave a half-written file behind: the bytes
// go to a temporary file beside the target, are flushed to disk, and the
// temporary is renamed over the target. On failure the old file stays and
// `error` says why.
bool WriteFileAtomically(const std::filesystem::path& target, std::span<const std::byte> bytes, std::string* error = nullptr);
bool WriteFileAtomically(const std::filesystem::path& target, const std::string& text, std::string* error = nullptr);
// The whole file, or nothing when it does not exist or cannot be read.
std::optional<std::vector<std::byte>> ReadWholeFile(const std::filesystem::path& file);

}  // namespace engine
