#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/core/GameDataBinary.h"

namespace game {

// The canonical text form of a save record, one `name=value` line per member
// in member order: what `zedid-save dump` prints, and what the save fixtures'
// expected contents are written in. Strings in double quotes, flag arrays as
// their length and set indices, floats in their shortest exact form, the
// gallery sorted by code point.
class SaveRecordDump {
public:
    // Flag arrays a dump may ask for are at most this long.
    static constexpr std::size_t kMaxFlags = 1u << 16;

    static std::string Dump(const GameDataBinary& record);
    // The record a dump describes, read back: each line sets its member on
    // `base`, so a text may hold any of the lines, in any order, each once;
    // blank lines are skipped. The gallery's names keep the order they have
    // in `base`, those it lacks follow. Texts holding a `"`, and ids or gallery names
    // holding `|`, `]` or `:`, have no dump form of their own. On a line that
    // does not read, nothing is returned and `error` is "line N: <why>: <the
    // line>", the line cut short and printable.
    static std::optional<GameDataBinary> Read(std::string_view text, GameDataBinary base, std::string& error);
};

}  // namespace game
