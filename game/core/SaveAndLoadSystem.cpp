#include "game/core/SaveAndLoadSystem.h"

#include <system_error>

#include "engine/core/AtomicFile.h"
#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/core/GameData.h"
#include "game/core/SaveRecordCodec.h"

namespace game {

using namespace engine;

namespace {

// The save path of one world, computed on first use.
struct SavePath {
    std::filesystem::path path;
};

}  // namespace

const std::filesystem::path& SaveAndLoadSystem::path() {
    World* world = World::Current();
    if (!world) {
        // The tools run without a world; they name their files themselves.
        static const std::filesystem::path none;
        return none;
    }
    SavePath& held = world->Local<SavePath>();
    if (held.path.empty()) held.path = Device::DataFolder() / kFileName;
    return held.path;
}

LoadResult SaveAndLoadSystem::ReadSaveFile(const std::filesystem::path& file) {
    LoadResult result;
    std::error_code ec;
    const bool exists = std::filesystem::exists(file, ec);
    if (!exists && !ec) return result;  // Absent
    result.state = SaveFileState::Unreadable;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) {
        result.error = "cannot be read: " + ec.message();
        return result;
    }
    // Checked before reading, so a huge file is never loaded into memory.
    if (size > SaveRecordCodec::ReadLimits().maxInputBytes) {
        result.error = "is " + std::to_string(size) + " bytes, more than a save record can be";
        return result;
    }
    std::optional<std::vector<std::byte>> bytes = ReadWholeFile(file);
    if (!bytes) {
        result.error = "cannot be read";
        return result;
    }
    nrbf::Result<GameDataBinary> record = SaveRecordCodec::Decode(*bytes);
    if (!record) {
        result.error = record.error();
        return result;
    }
    result.state = SaveFileState::Readable;
    result.record = std::move(record.value());
    return result;
}

SaveResult SaveAndLoadSystem::WriteSaveFile(const std::filesystem::path& file, const GameDataBinary& record) {
    SaveResult result;
    nrbf::Result<std::vector<std::byte>> bytes = SaveRecordCodec::Encode(record);
    if (!bytes) {
        result.error = "the save record cannot be encoded: " + bytes.error();
        return result;
    }
    if (ReadSaveFile(file).state == SaveFileState::Unreadable) {
        std::filesystem::path aside = file;
        aside += kUnreadableSuffix;
        std::error_code ec;
        std::filesystem::rename(file, aside, ec);
        if (ec) {
            // Writing now would destroy the only copy of the damaged save.
            result.error = "the unreadable save " + file.string() + " cannot be kept aside: " + ec.message();
            return result;
        }
        Log::Warning("kept the unreadable save aside as ", aside.string());
    }
    if (!WriteFileAtomically(file, bytes.value(), &result.error)) return result;
    result.ok = true;
    return result;
}

SaveResult SaveAndLoadSystem::SaveGame(GameData& data) {
    SaveResult result;
    try {
        result = WriteSaveFile(path(), GameDataBinary(data));
    } catch (const std::exception& e) {
        // A save must never end the game (out of memory, a filesystem error).
        result.error = e.what();
    }
    if (!result) {
        Log::Error("the game was not saved: ", result.error);
        return result;
    }
    data.reset = true;
    return result;
}

LoadResult SaveAndLoadSystem::LoadGame() {
    LoadResult result;
    try {
        result = ReadSaveFile(path());
    } catch (const std::exception& e) {
        result = LoadResult{SaveFileState::Unreadable, std::nullopt, e.what()};
    }
    if (result.state == SaveFileState::Unreadable)
        Log::Warning("the save file ", path().string(), " does not read and is left as it is: ", result.error);
    return result;
}

}  // namespace game
