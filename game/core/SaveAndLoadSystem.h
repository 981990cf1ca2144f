#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "game/core/GameDataBinary.h"

namespace game {

class GameData;

// What LoadGame found at the save path.
enum class SaveFileState {
    Absent = 0,     // no save file
    Readable = 1,   // a save record was read
    Unreadable = 2  // a file is there but holds no readable save record
};

// The outcome of reading a save file. Never thrown: the caller decides.
struct LoadResult {
    SaveFileState state = SaveFileState::Absent;
    // The record, when the file was readable.
    std::optional<GameDataBinary> record;
    // Why the file did not read; empty otherwise.
    std::string error;

    // The record or null, for GameData::LoadFromGameDataBinary.
    const GameDataBinary* get() const { return record ? &*record : nullptr; }
};

// The outcome of writing a save file. Never thrown: the caller decides.
struct SaveResult {
    // The new save is in place; on false the previous file is unchanged.
    bool ok = false;
    // Why it failed; empty on success.
    std::string error;

    explicit operator bool() const { return ok; }
};

// The save file: one record in the app's private data folder, written whole
// and atomically, read back whole.
class SaveAndLoadSystem {
public:
    // The save file's name in the data folder.
    static constexpr const char* kFileName = "skarvel3.data";

    // <data folder>/skarvel3.data, computed once per world on first use.
    static const std::filesystem::path& path();

    // Writes the record of `data` over the save file and, only on success,
    // sets `data.reset`. A failed save keeps the previous file.
    static SaveResult SaveGame(GameData& data);
    // Reads the save file; a file that does not read is logged once, left in
    // place, and reported as Unreadable.
    static LoadResult LoadGame();

    // The same reading and writing for any path, without a world (the
    // maintenance tool uses them). Writing first keeps a file at `file` that
    // does not read aside as `file` + ".unreadable" (earlier damaged copies
    // move on to ".unreadable.2" and ".unreadable.3"; see engine::KeepAside),
    // so a damaged save is never silently replaced.
    static LoadResult ReadSaveFile(const std::filesystem::path& file);
    static SaveResult WriteSaveFile(const std::filesystem::path& file, const GameDataBinary& record);
};

}  // namespace game
