#pragma once

#include <cstddef>
#include <filesystem>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Whole-file writes that never leave a half-written file behind: the bytes
// go to a temporary file of this write alone, created exclusively beside
// the target (so two writers, in one process or two, never write into the
// same temporary), are flushed to disk, and the temporary is renamed over
// the target. A reader therefore always finds the old file or the new one,
// whole. On failure the old file stays and `error` says why.
bool WriteFileAtomically(const std::filesystem::path& target, std::span<const std::byte> bytes, std::string* error = nullptr);
bool WriteFileAtomically(const std::filesystem::path& target, const std::string& text, std::string* error = nullptr);

// What reading a file found.
enum class FileReadState {
    Read,        // `bytes` holds the whole file
    Absent,      // nothing at that path
    NotRegular,  // a folder, a FIFO, a device or a socket: never opened for reading
    TooLarge,    // larger than the caller's limit: never read
    Failed       // there, but it could not be read (`error` says why)
};

struct FileRead {
    FileReadState state = FileReadState::Absent;
    std::vector<std::byte> bytes;
    // Why the file was not read; empty when it was or when it is absent.
    std::string error;
    explicit operator bool() const { return state == FileReadState::Read; }
};

// Reads a regular file whole. Anything else at the path is refused without
// blocking (a FIFO with no writer would otherwise hang the open), and a file
// past `maxBytes` is refused before any of it is read.
FileRead ReadRegularFile(const std::filesystem::path& file,
                         std::size_t maxBytes = std::numeric_limits<std::size_t>::max());
// The whole regular file, or nothing when it is absent, not a regular file
// or cannot be read.
std::optional<std::vector<std::byte>> ReadWholeFile(const std::filesystem::path& file);

// How many copies of damaged files KeepAside keeps for one file.
inline constexpr int kKeptAsideCopies = 3;

// Keeps the file now at `file` (one that did not read) beside it before it
// is replaced: as `<file>.unreadable`, the copies kept earlier moving on to
// `<file>.unreadable.2` and `<file>.unreadable.3`, the oldest dropped. The
// file itself stays where it is; a file that is already the newest copy is
// not kept twice. False (with `error`) when no copy could be made.
bool KeepAside(const std::filesystem::path& file, std::string* error = nullptr);
// The name of the n-th kept copy (1 is the newest).
std::filesystem::path KeptAsideName(const std::filesystem::path& file, int n);

}  // namespace engine
