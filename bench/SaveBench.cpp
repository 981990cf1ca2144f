// The save record of a mid-game state: built from the game state, encoded
// as the save file's bytes and decoded back, in memory without file I/O;
// together and each half apart.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "game/core/Character.h"
#include "game/core/GameData.h"
#include "game/core/GameDataBinary.h"
#include "game/core/SaveRecordCodec.h"
#include "tests/game/core/CoreTestState.h"

namespace {

// The mid-game state of the save fixtures, as the tests build it.
struct MidGame {
    game::GameData data;
    std::vector<std::unique_ptr<game::Character>> characters;
    MidGame() {
        for (const char* name : {"زدید", "دیروز", "ریدو"}) {
            characters.push_back(std::make_unique<game::Character>());
            characters.back()->fullNameFA = name;
            data.characters.emplace_back(characters.back().get());
        }
        core_test::SetMidGame(data);
    }
};

void BM_SaveWriteRead(benchmark::State& state) {
    MidGame game;
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto encoded = game::SaveRecordCodec::Encode(game::GameDataBinary(game.data));
        auto decoded = game::SaveRecordCodec::Decode(encoded.value());
        if (!decoded) state.SkipWithError(decoded.error().c_str());
        bytes = encoded.value().size();
        benchmark::DoNotOptimize(decoded);
    }
    state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaveWriteRead)->Unit(benchmark::kMicrosecond);

void BM_SaveWrite(benchmark::State& state) {
    MidGame game;
    for (auto _ : state) {
        auto encoded = game::SaveRecordCodec::Encode(game::GameDataBinary(game.data));
        benchmark::DoNotOptimize(encoded);
    }
}
BENCHMARK(BM_SaveWrite)->Unit(benchmark::kMicrosecond);

void BM_SaveRead(benchmark::State& state) {
    MidGame game;
    const auto encoded = game::SaveRecordCodec::Encode(game::GameDataBinary(game.data));
    for (auto _ : state) {
        auto decoded = game::SaveRecordCodec::Decode(encoded.value());
        if (!decoded) state.SkipWithError(decoded.error().c_str());
        benchmark::DoNotOptimize(decoded);
    }
}
BENCHMARK(BM_SaveRead)->Unit(benchmark::kMicrosecond);

}  // namespace
