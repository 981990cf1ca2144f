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
    // The size is checked before reading, so a huge file is never loaded
    // into memory; a folder or a FIFO in the save's place is never opened.
    FileRead bytes = ReadRegularFile(file, SaveRecordCodec::ReadLimits().maxInputBytes);
    if (bytes.state == FileReadState::Absent) return result;
    result.state = SaveFileState::Unreadable;
    if (!bytes) {
        result.error = bytes.state == FileReadState::TooLarge ? bytes.error + ", more than a save record can be"
                                                               : bytes.error;
        return result;
    }
    nrbf::Result<GameDataBinary> record = SaveRecordCodec::Decode(bytes.bytes);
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
        // The damaged file gets a second name and stays in place until the
        // new save replaces it, so a reader never finds the save missing.
        std::string error;
        if (!KeepAside(file, &error)) {
            // Writing now would destroy the only copy of the damaged save.
            result.error = "the unreadable save " + file.string() + " cannot be kept aside: " + error;
            return result;
        }
        Log::Warning("kept the unreadable save aside as ", KeptAsideName(file, 1).string());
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
