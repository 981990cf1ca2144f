/*
 * Keeps integer and float settings in a map that is filled from a JSON file on first access and
 * written back whole by a save. Reads, writes and saves all load first, so values already on disk
 * survive a save that follows a single set. Two flags steer saving: one marks unsaved values, the
 * other a file that couldn't be read and must be moved aside before it is replaced.
 */
#include "engine/platform/SettingsFile.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/AtomicFile.h"
#include "engine/core/Device.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// The double nearest the float's shortest decimal form, so the file says
// 0.1 rather than 0.10000000149011612 and reads back as the same float.
double ShortestDouble(float value) {
    // A float's shortest form fits well within 32 characters, leaving room for the terminator that
    // to_chars doesn't write and strtod needs.
    char text[32];
    auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    if (ec != std::errc()) return value;
    *end = '\0';
    return std::strtod(text, nullptr);
}
}  // namespace

const std::filesystem::path& SettingsFile::file() {
    if (file_.empty()) file_ = Device::DataFolder() / kFileName;
    return file_;
}

void SettingsFile::EnsureLoaded() {
    if (loaded_) return;
    // Set before reading, so a missing or damaged file is tried, and logged, just once.
    loaded_ = true;
    FileRead bytes = ReadRegularFile(file(), kMaxBytes);
    if (bytes.state == FileReadState::Absent) return;  // no file yet: nothing stored
    if (!bytes) {
        // Only what holds bytes is worth keeping; a folder or a FIFO is not.
        damaged_ = bytes.state != FileReadState::NotRegular;
        Log::Warning("settings file ", file().string(), " ", bytes.error, ": starting with no stored settings");
        return;
    }
    const char* text = reinterpret_cast<const char*>(bytes.bytes.data());
    // The last argument turns exceptions off; bad JSON comes back as a discarded value instead.
    nlohmann::json doc = nlohmann::json::parse(text, text + bytes.bytes.size(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        damaged_ = true;
        Log::Warning("settings file ", file().string(), " is damaged: starting with no stored settings");
        return;
    }
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        const nlohmann::json& v = it.value();
        // The range is checked before narrowing. 3000000000 doesn't fit an int and isn't a JSON
        // float either, so it is logged and skipped.
        if (v.is_number_integer() && v.get<long long>() >= std::numeric_limits<int>::min() &&
            v.get<long long>() <= std::numeric_limits<int>::max())
            values_.emplace(it.key(), static_cast<int>(v.get<long long>()));
        else if (v.is_number_float() && std::isfinite(v.get<double>()) &&
                 std::fabs(v.get<double>()) <= std::numeric_limits<float>::max())
            values_.emplace(it.key(), static_cast<float>(v.get<double>()));
        else
            Log::Warning("settings file ", file().string(), ": \"", it.key(), "\" holds no integer or float; read as missing");
    }
}

bool SettingsFile::HasKey(std::string_view key) {
    EnsureLoaded();
    return values_.find(key) != values_.end();
}

int SettingsFile::GetInt(std::string_view key, int fallback) { return TryGetInt(key).value_or(fallback); }

float SettingsFile::GetFloat(std::string_view key, float fallback) { return TryGetFloat(key).value_or(fallback); }

std::optional<int> SettingsFile::TryGetInt(std::string_view key) {
    EnsureLoaded();
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    // Kinds are never converted: a stored 1.0 gives nothing here, and GetInt then returns its
    // fallback.
    const int* v = std::get_if<int>(&it->second);
    return v ? std::optional<int>(*v) : std::nullopt;
}

std::optional<float> SettingsFile::TryGetFloat(std::string_view key) {
    EnsureLoaded();
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    const float* v = std::get_if<float>(&it->second);
    return v ? std::optional<float>(*v) : std::nullopt;
}

void SettingsFile::SetInt(std::string_view key, int value) {
    // Loading must come before the insert: it uses emplace, which wouldn't replace a value already
    // set, and a later load could then mix old and new state.
    EnsureLoaded();
    values_.insert_or_assign(std::string(key), value);
    dirty_ = true;
}

void SettingsFile::SetFloat(std::string_view key, float value) {
    EnsureLoaded();
    if (!std::isfinite(value)) {
        // JSON has no infinity or NaN; storing one would damage the file.
        Log::Warning("setting \"", std::string(key), "\" not stored: ", value, " is not a finite number");
        return;
    }
    values_.insert_or_assign(std::string(key), value);
    dirty_ = true;
}


bool SettingsFile::Save() {
    // Also settles whether the file on disk is damaged, which decides the step below.
    EnsureLoaded();
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, value] : values_) {
        if (const int* i = std::get_if<int>(&value)) doc[key] = *i;
        else doc[key] = ShortestDouble(std::get<float>(value));
    }
    std::string error;
    if (damaged_) {
        // The player may want the damaged file back; replacing it would lose it.
        if (!KeepAside(file(), &error)) {
            Log::Warning("settings not saved to ", file().string(), ": the damaged file cannot be kept aside: ", error);
            return false;
        }
        Log::Warning("kept the damaged settings file aside as ", KeptAsideName(file(), 1).string());
        // Cleared before the write, so if that fails, the next save doesn't try to move the file
        // aside again.
        damaged_ = false;
    }
    if (!WriteFileAtomically(file(), doc.dump(2) + "\n", &error)) {
        Log::Warning("settings not saved to ", file().string(), ": ", error);
        return false;
    }
    // Reached only after a successful write; a failed save stays dirty, so the save at shutdown
    // tries again.
    dirty_ = false;
    return true;
}

}  // namespace engine
