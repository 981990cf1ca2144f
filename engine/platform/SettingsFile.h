#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// The stored settings of one world: keys with an integer or a float, kept
// in memory and written whole to one JSON file when saved:
//
//   {"agreed": 1, "bright": 1.25, "mvolume": 500}
//
// Integers are JSON integers and floats JSON numbers with a fraction or an
// exponent ("1.0"), so each reads back as the kind it was written. The file
// is read on first use, and only when it is a regular file (a folder or a
// FIFO in its place is never opened for reading). Anything unreadable, and a
// file that is not a JSON object, reads as empty with one log line; a
// damaged file is kept aside (engine::KeepAside) before a save replaces it.
// A key whose value is of neither kind reads as missing.
class SettingsFile {
public:
    // The file in the data folder that stores the settings.
    static constexpr const char* kFileName = "settings.json";
    // A settings file larger than this is damaged; it is never read.
    static constexpr std::size_t kMaxBytes = 1u << 20;

    SettingsFile() = default;
    // A store bound to a file (otherwise the current world's data folder is
    // used at first access).
    explicit SettingsFile(std::filesystem::path file) : file_(std::move(file)) {}

    bool HasKey(std::string_view key);
    // The integer under `key`; `fallback` when missing or stored as a float.
    int GetInt(std::string_view key, int fallback = 0);
    // The float under `key`; `fallback` when missing or stored as an integer.
    float GetFloat(std::string_view key, float fallback = 0);
    // The integer (float) under `key`; nothing when missing or of the other
    // kind, so a caller can tell a value of the wrong kind from a missing one.
    std::optional<int> TryGetInt(std::string_view key);
    std::optional<float> TryGetFloat(std::string_view key);
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    // Writes the file atomically; false (with a log line) when it fails, and
    // the old file stays.
    bool Save();
    // Set since the last save or load.
    bool dirty() const { return dirty_; }
    // The file it reads and writes (resolved on first use).
    const std::filesystem::path& file();

private:
    void EnsureLoaded();

    std::filesystem::path file_;
    std::map<std::string, std::variant<int, float>, std::less<>> values_;
    bool loaded_ = false;
    bool dirty_ = false;
    // The file on disk did not read: keep it aside before replacing it.
    bool damaged_ = false;
};

}  // namespace engine
