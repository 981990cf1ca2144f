// Fuzz target for the game's own save decoder, above the record-stream
// reader: any input must decode to an error or to a save record whose dump
// survives writing it out and reading it back (decode, dump, encode, decode
// again: the same dump), and the decoder's direct path must give what the
// general reader gives (the same record, or the same error). Crashes, leaks and out-of-bounds reads are caught
// by the sanitizers it is built with.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "game/core/SaveRecordCodec.h"
#include "game/core/SaveRecordDump.h"
#include "tests/fuzz/FuzzDefaults.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using game::SaveRecordCodec;
    const std::span input(reinterpret_cast<const std::byte*>(data), size);
    auto record = SaveRecordCodec::Decode(input);
    const auto general = SaveRecordCodec::DecodeGeneric(input);
    Check(record.ok() == general.ok());
    if (!record.ok()) {
        Check(record.error() == general.error());
        return 0;
    }
    Check(SaveRecordCodec::Encode(record.value()).value() == SaveRecordCodec::Encode(general.value()).value());
    const std::string dump = game::SaveRecordDump::Dump(record.value());
    auto bytes = SaveRecordCodec::Encode(record.value());
    Check(bytes.ok());
    auto back = SaveRecordCodec::Decode(bytes.value());
    Check(back.ok());
    Check(game::SaveRecordDump::Dump(back.value()) == dump);
    return 0;
}
