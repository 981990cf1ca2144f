// Looks into a save file: `zedid-save dump FILE` prints its canonical dump,
// `zedid-save rewrite IN OUT` reads a record and writes it back through the
// writer the game saves with. Exit 0 on success, 1 when a file does not read
// or cannot be written, 2 on a usage error.
#include <iostream>
#include <string>

#include "game/core/SaveAndLoadSystem.h"
#include "game/core/SaveRecordDump.h"

namespace {

int Usage() {
    std::cerr << "usage: zedid-save dump FILE\n"
                 "       zedid-save rewrite IN OUT\n";
    return 2;
}

// The record of `file`, or null after one line on stderr.
const game::GameDataBinary* Read(const std::string& file, game::LoadResult& result) {
    result = game::SaveAndLoadSystem::ReadSaveFile(file);
    if (result.state == game::SaveFileState::Absent) std::cerr << file << ": no such file\n";
    else if (result.state == game::SaveFileState::Unreadable) std::cerr << file << ": unreadable: " << result.error << "\n";
    return result.get();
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
        game::SaveResult saved = game::SaveAndLoadSystem::WriteSaveFile(argv[3], *record);
        if (!saved) {
            std::cerr << argv[3] << ": not written: " << saved.error << "\n";
            return 1;
        }
        return 0;
    }
    return Usage();
}
