// The save record of a mid-game state: built from the game state, encoded
// as the save file's bytes and decoded back, in memory without file I/O.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "game/core/Character.h"
#include "game/core/GameData.h"
#include "game/core/GameDataBinary.h"
#include "game/core/SaveRecordCodec.h"
#include "tests/game/core/CoreTestState.h"

namespace {

void BM_SaveWriteRead(benchmark::State& state) {
    game::GameData d;
    std::vector<std::unique_ptr<game::Character>> characters;
    for (const char* name : {"زدید", "دیروز", "ریدو"}) {
        characters.push_back(std::make_unique<game::Character>());
        characters.back()->fullNameFA = name;
        d.characters.emplace_back(characters.back().get());
    }
    // The mid-game state of the save fixtures, as the tests build it.
    core_test::SetMidGame(d);

    std::size_t bytes = 0;
    for (auto _ : state) {
        auto encoded = game::SaveRecordCodec::Encode(game::GameDataBinary(d));
        auto decoded = game::SaveRecordCodec::Decode(encoded.value());
        if (!decoded) state.SkipWithError(decoded.error().c_str());
        bytes = encoded.value().size();
        benchmark::DoNotOptimize(decoded);
    }
    state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaveWriteRead)->Unit(benchmark::kMicrosecond);

}  // namespace
