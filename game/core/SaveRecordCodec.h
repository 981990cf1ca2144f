#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "engine/nrbf/Limits.h"
#include "engine/nrbf/Result.h"
#include "engine/nrbf/Value.h"
#include "game/core/GameDataBinary.h"

namespace game {

// The save record in the MS-NRBF record-stream format: the class
// "GameDataBinary" with its 17 members, the nested value classes
// "GameData+RitualRiddleStates", "+Gun", "+Elevator" and "+PendulumStage",
// the id lists as List<string> and the gallery as Dictionary<string, bool>.
//
// Reading matches classes and members by name, whatever library, member order
// or object ids the file has, and whether nested records are inline or
// referenced. Null text reads as empty text, a null list or array as empty.
// A record without one of its members, or with a member of another type, does
// not read. Failures are results, never exceptions.
class SaveRecordCodec {
public:
    // The library (assembly) name the writer puts on the record's classes.
    static constexpr std::string_view kLibrary = "Zedid, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

    // Bounds that fit this record (a few kilobytes in practice), far tighter
    // than the codec's defaults.
    static engine::nrbf::Limits ReadLimits();

    // The record as a value graph, nested records inline as value types.
    static engine::nrbf::Value ToValue(const GameDataBinary& record);
    // The record a value graph holds.
    static engine::nrbf::Result<GameDataBinary> FromValue(const engine::nrbf::Value& graph);

    // The whole save file of a record, and back. Both go straight between the
    // record and the bytes; a file in another layout than the writer's (another
    // library, nested records of their own, a damaged file) is read through
    // the value graph, as DecodeGeneric does.
    static engine::nrbf::Result<std::vector<std::byte>> Encode(const GameDataBinary& record);
    static engine::nrbf::Result<GameDataBinary> Decode(std::span<const std::byte> bytes);
    // Reads any file through the general record-stream reader and FromValue.
    static engine::nrbf::Result<GameDataBinary> DecodeGeneric(std::span<const std::byte> bytes);
};

}  // namespace game
