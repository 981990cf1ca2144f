#pragma once

#include <cstddef>
#include <vector>

#include "game/core/GameDataBinary.h"

namespace game {

// Writes a save record straight into the bytes of its save file, in one
// pass: the record stream the runtime's formatter writes for it, byte for
// byte the same as writing the record's value graph (SaveRecordCodec::ToValue)
// with the general record-stream writer, without building that graph.
class SaveRecordWriter {
public:
    // Replaces the contents of `out` (keeping its capacity) with the file.
    static void Write(const GameDataBinary& record, std::vector<std::byte>& out);
};

}  // namespace game
