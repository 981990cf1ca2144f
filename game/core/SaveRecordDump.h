#pragma once

#include <string>

#include "game/core/GameDataBinary.h"

namespace game {

// The canonical text form of a save record, one `name=value` line per member
// in member order: what `zedid-save dump` prints, and what the save fixtures'
// expected contents are written in. Strings in double quotes, flag arrays as
// their length and set indices, floats in their shortest exact form, the
// gallery sorted by code point.
class SaveRecordDump {
public:
    static std::string Dump(const GameDataBinary& record);
};

}  // namespace game
