// Looks into and makes save files:
//   zedid-save dump FILE          prints the record's canonical dump
//   zedid-save rewrite IN OUT     reads a record and writes it back through
//                                 the writer the game saves with
//   zedid-save make TEXT OUT      writes the record a dump describes: the
//                                 lines TEXT holds (any of them), the
//                                 new-game values for the rest
// Exit 0 on success, 1 when a file does not read or cannot be written (or
// the game's content, which holds the new-game values, does not load), 2 on
// a usage error or a line of TEXT that does not read.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/reflect/LoadContext.h"
#include "engine/setup/EngineSetup.h"
#include "game/GameSetup.h"
#include "game/core/GameData.h"
#include "game/core/SaveAndLoadSystem.h"
#include "game/core/SaveRecordDump.h"

#ifndef ZEDID_DEFAULT_CONTENT
#define ZEDID_DEFAULT_CONTENT "content"
#endif

namespace {

int Usage() {
    std::cerr << "usage: zedid-save dump FILE\n"
                 "       zedid-save rewrite IN OUT\n"
                 "       zedid-save make TEXT OUT\n";
    return 2;
}

// The record of `file`, or null after one line on stderr.
const game::GameDataBinary* Read(const std::string& file, game::LoadResult& result) {
    result = game::SaveAndLoadSystem::ReadSaveFile(file);
    if (result.state == game::SaveFileState::Absent) std::cerr << file << ": no such file\n";
    else if (result.state == game::SaveFileState::Unreadable) std::cerr << file << ": unreadable: " << result.error << "\n";
    return result.get();
}

int Write(const std::string& file, const game::GameDataBinary& record) {
    game::SaveResult saved = game::SaveAndLoadSystem::WriteSaveFile(file, record);
    if (saved) return 0;
    std::cerr << file << ": not written: " << saved.error << "\n";
    return 1;
}

// The record New Game saves: the game state of the content folder (its
// catalogue gives the gallery), reset as New Game resets it.
game::GameDataBinary NewGameRecord() {
    const std::filesystem::path content =
        std::filesystem::is_directory("content") ? std::filesystem::path("content") : ZEDID_DEFAULT_CONTENT;
    engine::Log::SetLevel(engine::LogLevel::Error);
    engine::WorldOptions options;
    options.contentRoot = content;
    engine::World world(options);
    engine::EngineConfig config;
    config.render = false;
    engine::InstallStandardModules(world, config);
    game::InstallGame(world);
    return game::GameDataBinary(game::GameData::GetInstance()->ResetGameData());
}

int Make(const std::string& textFile, const std::string& out) {
    engine::FileRead text = engine::ReadRegularFile(textFile, 1u << 20);
    if (!text) {
        std::cerr << textFile << ": " << (text.state == engine::FileReadState::Absent ? "no such file" : text.error) << "\n";
        return 2;
    }
    game::GameDataBinary base;
    try {
        base = NewGameRecord();
    } catch (const std::exception& e) {
        std::cerr << "the new-game values do not load: " << e.what() << "\n";
        return 1;
    }
    std::string error;
    std::optional<game::GameDataBinary> record = game::SaveRecordDump::Read(
        std::string_view(reinterpret_cast<const char*>(text.bytes.data()), text.bytes.size()), std::move(base), error);
    if (!record) {
        std::cerr << textFile << ": " << error << "\n";
        return 2;
    }
    return Write(out, *record);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    game::LoadResult loaded;
    if (command == "dump" && argc == 3) {
        const game::GameDataBinary* record = Read(argv[2], loaded);
        if (!record) return 1;
        std::cout << game::SaveRecordDump::Dump(*record);
        return 0;
    }
    if (command == "rewrite" && argc == 4) {
        const game::GameDataBinary* record = Read(argv[2], loaded);
        if (!record) return 1;
        return Write(argv[3], *record);
    }
    if (command == "make" && argc == 4) return Make(argv[2], argv[3]);
    return Usage();
}
