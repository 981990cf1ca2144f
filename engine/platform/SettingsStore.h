#pragma once

#include <optional>
#include <string_view>

namespace engine {

class SettingsFile;

// The stored settings of the current world, as game code reaches them
// (`SettingsStore::SetInt("agreed", 1)`). Values live in memory until
// Save(), and are also saved when the world ends normally. Without a world
// reads give the fallback and writes do nothing.
class SettingsStore {
public:
    static bool HasKey(std::string_view key);
    // The stored integer; `fallback` when missing or of the other kind.
    static int GetInt(std::string_view key, int fallback = 0);
    // The stored float; `fallback` when missing or of the other kind.
    static float GetFloat(std::string_view key, float fallback = 0);
    // The stored integer (float); nothing when missing, of the other kind, or without a world.
    static std::optional<int> TryGetInt(std::string_view key);
    static std::optional<float> TryGetFloat(std::string_view key);
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    // Writes the settings file now; false when that failed (logged).
    static bool Save();
    // The current world's store, or null without a world.
    static SettingsFile* Current();
};

}  // namespace engine
