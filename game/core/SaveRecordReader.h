#pragma once

#include <cstddef>
#include <span>

#include "engine/nrbf/Limits.h"
#include "game/core/GameDataBinary.h"

namespace game {

// Reads a save file the save writer wrote straight into a record, in one
// pass and without a value graph. It knows only that layout (the game's own
// library, the formatter's object numbering, nested records in place) and
// gives up on anything else; those files go through the general reader.
// What it reads is what the general reader gives for the same bytes.
class SaveRecordReader {
public:
    // True when `bytes` are in the writer's layout within `limits`, with `out`
    // then holding the record; false otherwise (`out` is then unspecified).
    static bool Read(std::span<const std::byte> bytes, const engine::nrbf::Limits& limits, GameDataBinary& out);
};

}  // namespace game
