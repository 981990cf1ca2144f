// The record-stream codec alone: encoding plus decoding the mid-game save
// record in memory (the save file's budget is under 50 us for both).
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>

#include "engine/nrbf/Reader.h"
#include "engine/nrbf/Writer.h"

namespace {

using namespace engine::nrbf;

// A fixture that cannot be opened yields an empty buffer, since the stream iterators end at once,
// and a failed decode yields a default Value, which BM_NrbfEncodeDecode tests for as null.
Value MidGame() {
    std::ifstream f(std::string(ZEDID_SOURCE_DIR) + "/tests/fixtures/save/midgame-inline.data", std::ios::binary);
    std::vector<char> chars((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    std::vector<std::byte> bytes(chars.size());
    for (std::size_t i = 0; i < chars.size(); ++i) bytes[i] = static_cast<std::byte>(chars[i]);
    Result<Value> v = Read(bytes);
    return v.ok() ? v.value() : Value();
}

void BM_NrbfEncodeDecode(benchmark::State& state) {
    const Value record = MidGame();
    if (record.IsNull()) {
        state.SkipWithError("mid-game fixture not found or unreadable");
        return;
    }
    for (auto _ : state) {
        // The encoded bytes go straight into the decoder, so one iteration is a full round trip
        // that builds both results anew.
        Result<std::vector<std::byte>> bytes = Write(record);
        Result<Value> back = Read(bytes.value());
        benchmark::DoNotOptimize(back);
    }
}
BENCHMARK(BM_NrbfEncodeDecode);

void BM_NrbfDecode(benchmark::State& state) {
    const Value record = MidGame();
    // Encoded once, outside the loop, so that only Read is timed.
    Result<std::vector<std::byte>> bytes = Write(record);
    if (!bytes.ok()) {
        state.SkipWithError("mid-game fixture not found or unreadable");
        return;
    }
    for (auto _ : state) {
        Result<Value> back = Read(bytes.value());
        benchmark::DoNotOptimize(back);
    }
    // The rate counts the bytes Write produced, not the fixture's file size: 1,000 iterations over
    // 2,000 bytes report 2,000,000.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.value().size()));
}
BENCHMARK(BM_NrbfDecode);

}  // namespace
