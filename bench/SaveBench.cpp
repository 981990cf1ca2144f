// The save record of a mid-game state: built from the game state, encoded
// as the save file's bytes and decoded back, in memory without file I/O.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "game/core/Character.h"
#include "game/core/GameData.h"
#include "game/core/GameDataBinary.h"
#include "game/core/SaveRecordCodec.h"

namespace {

void BM_SaveWriteRead(benchmark::State& state) {
    game::GameData d;
    std::vector<std::unique_ptr<game::Character>> characters;
    for (auto [name, unlocked] : {std::pair{"زدید", true}, {"دیروز", false}, {"ریدو", true}}) {
        characters.push_back(std::make_unique<game::Character>());
        characters.back()->fullNameFA = name;
        characters.back()->unlockedForGallery = unlocked;
        d.characters.emplace_back(characters.back().get());
    }
    d.CurrentSceneName = "Second-Cabin-First&SecondFloor";
    d.RespawnPoint = 3;
    d.loadOutIndex = 2;
    d.dirozLoadOutIndex = 1;
    d.FaceRight = false;
    d.itemIds = {"Key-Cellar", "فانوس", "Key-Cellar2"};
    d.docIds = {"Letter-01", "نامه"};
    for (int i : {0, 24, 46, 49, 50, 81, 112, 195, 199}) d.steps[static_cast<std::size_t>(i)] = true;
    d.audioActive[7] = true;
    d.eventTriggers[1] = d.eventTriggers[150] = true;
    d.statueCurrentPattern = {2, -1, 0, 3};
    d.rotateHeadsCurrentPattern = {0.0f, -90.0f, 180.0f, 1.5e-7f, -270.25f};
    d.ritualRiddleStates.currentOrder = d.ritualRiddleStates.currentEventsOrder = "3,1,2";
    d.ritualRiddleStates.candleOn = {true, false, true, false, true};
    d.ritualRiddleStates.placedItemsId = {17, -1};
    d.zedidGun = {0, 2147483647};
    d.elevator = {true, true, "2-Floor", "0-Basement"};
    d.pendulumStage = {5, false, 27.75f, -23.95f};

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
