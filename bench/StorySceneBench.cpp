// One headless frame of a story scene with the hero walking through it and
// its story scripts, sounds and zones live; no renderer. Each story scene
// is one case: BM_StorySceneFrame/<scene>.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/HeadlessGame.h"
#include "engine/assets/SceneSystem.h"
#include "engine/core/Lookup.h"
#include "game/core/GameData.h"
#include "game/player/PlayAsNPCController.h"
#include "game/player/PlayerController.h"

using namespace engine;

namespace {

struct Walk {
    const char* scene;
    float fromX, toX;  // the stretch he walks, back to its start at its end
    std::vector<int> doneFlags = {};  // moments already played when the scene loads
};

// The scenes played as Diroz: she walks as her held right button moves her,
// one step a frame, back to the stretch's start at its end.
void WalkCompanion(benchmark::State& state, bench_support::HeadlessGame& session, game::PlayAsNPCController& diroz,
                   const Walk& walk) {
    for (int i = 0; i < 600; ++i) session.Step();
    game::GameData::GetInstance()->isOnCanvas = false;
    diroz.SetEnabled(true);
    for (auto _ : state) {
        if (diroz.transform().position().x > walk.toX) {
            Vector3 p = diroz.transform().position();
            p.x = walk.fromX;
            diroz.transform().SetPosition(p);
        }
        diroz.Move(game::MoveDirection::right);
        session.Step();
    }
}

void BM_StorySceneFrame(benchmark::State& state, Walk walk) {
    bench_support::HeadlessGame session("story-scene");
    World& world = session.world();
    game::GameData* data = game::GameData::GetInstance();
    data->ResetGameData();
    for (int flag : walk.doneFlags) data->steps[static_cast<std::size_t>(flag)] = true;
    world.sceneSystem().LoadNow(walk.scene);
    session.Step();
    auto* hero = FindFirst<game::PlayerController>();
    if (!hero) {
        if (auto* companion = FindFirst<game::PlayAsNPCController>()) WalkCompanion(state, session, *companion, walk);
        else state.SkipWithError("no hero in the scene");
        return;
    }
    // Past the scene's opening moments: the hero walks free.
    for (int i = 0; i < 600; ++i) session.Step();
    game::GameData::GetInstance()->isOnCanvas = false;
    hero->SetEnabled(true);
    hero->RightMove();
    for (auto _ : state) {
        bench_support::KeepRunning(*hero, walk.fromX, walk.toX);
        session.Step();
    }
}

// The telecabin station and the cottage
BENCHMARK_CAPTURE(BM_StorySceneFrame, Telecabin, Walk{"Telecabin", -10, 6})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_StorySceneFrame, TelecabinTop, Walk{"Telecabin Top", -8, 16})->Unit(benchmark::kMicrosecond);
// Past the opening and the medicine: the healed hero walks the ground floor.
BENCHMARK_CAPTURE(BM_StorySceneFrame, Cottage, Walk{"Cottage", -6, 9, {60, 27}})->Unit(benchmark::kMicrosecond);

// The cottage hall, the cabins and the statues
BENCHMARK_CAPTURE(BM_StorySceneFrame, CottageHall, Walk{"Cottage Hall", -8, 6})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_StorySceneFrame, FirstCabin, Walk{"First Cabin", -9, 9})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_StorySceneFrame, Cabins, Walk{"Cabins", -12, 12})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_StorySceneFrame, SmallRoom, Walk{"Small Room", -6, 6})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_StorySceneFrame, SecondCabin, Walk{"Second-Cabin-First&SecondFloor", -8, 14})->Unit(benchmark::kMicrosecond);

// The jungle, the factory and the night camp
BENCHMARK_CAPTURE(BM_StorySceneFrame, JungleCutscenes, Walk{"Jungle-Cutscenes", -8, 8})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_StorySceneFrame, JungleTest, Walk{"Jungle-TEST", 6, 30})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_StorySceneFrame, FactoryChainsawTrap, Walk{"Factory", -19, -15})->Unit(benchmark::kMicrosecond);

// Diroz's chapter and the mansion
// Past her wake-up; in the ritual house with the matches given, the ritual and its gramophone live.
BENCHMARK_CAPTURE(BM_StorySceneFrame, DirozJungle, Walk{"Diroz Jungle", -8, 15, {95}})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_StorySceneFrame, RitualHouse, Walk{"Ritual House", -8, 18, {95, 96, 98}})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_StorySceneFrame, DirozLadder, Walk{"Diroz Ladder", -8, 5, {95, 96}})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_StorySceneFrame, DirozRoad, Walk{"Diroz Road", -8, 10, {95, 96}})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_StorySceneFrame, MansionYard, Walk{"Mansion Yard", -9, 12})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_StorySceneFrame, FathersRoom, Walk{"Father's Room", -8, 3})->Unit(benchmark::kMicrosecond);

// The mansion's rooms and basement
// The upper floor with the laser beeping and Ridu on his patrol at its far end.
BENCHMARK_CAPTURE(BM_StorySceneFrame, UpperFloor, Walk{"1-Sample Floor", -12, -4, {122, 123}})->Unit(benchmark::kMicrosecond);
// Past Dovod's walk and Ridu's chase: the hero walks the basement floor.
BENCHMARK_CAPTURE(BM_StorySceneFrame, Basement, Walk{"0-Basement", -2, 30, {145, 146}})->Unit(benchmark::kMicrosecond);
// The torture room solved: the holder stands open.
BENCHMARK_CAPTURE(BM_StorySceneFrame, TortureRoom, Walk{"Torture Room", -12, -4, {139, 140}})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_StorySceneFrame, MansionRooms, Walk{"2-Sample Floor", -24, -6})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_StorySceneFrame, MoonRoom, Walk{"Moon Room", -8, 8})->Unit(benchmark::kMicrosecond);
// The pendulum stage resumed at its first trap: the blade swings, the lights and markers live.
BENCHMARK_CAPTURE(BM_StorySceneFrame, PendulumRoom, Walk{"Pendulum Room", -22, -4, {147}})->Unit(benchmark::kMicrosecond);
// After the nightmare: Ridu crying by the red gem, the music and the zones live.
BENCHMARK_CAPTURE(BM_StorySceneFrame, BasementCorridor, Walk{"Basement Corridor", -15, 4, {149, 151}})->Unit(benchmark::kMicrosecond);

// The boss fight and the end
BENCHMARK_CAPTURE(BM_StorySceneFrame, BossElevator, Walk{"Boss Elevator", -1, 1})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_StorySceneFrame, BossFightWayIn, Walk{"Boss Fight", -64, -57})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_StorySceneFrame, BossFightArena, Walk{"Boss Fight", -8, 8, {52, 53, 54, 55}})
    ->Unit(benchmark::kMicrosecond);
// Once the hero is up again: the floor below the arena and the janitor room as they stay.
BENCHMARK_CAPTURE(BM_StorySceneFrame, Minus2Floor, Walk{"Minus2 Floor", -8, 8, {88}})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_StorySceneFrame, JanitorRoom, Walk{"JanitorRoom-TheRoom", -8, 8, {88, 86, 87}})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_StorySceneFrame, FinalCutscene, Walk{"Final Cutscene", -8, 6})->Unit(benchmark::kMicrosecond);

}  // namespace
