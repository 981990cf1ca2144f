// One headless frame of a scene of objects that each carry a per-frame hook,
// a quarter of them with a routine waiting on seconds, frames or a
// condition: 2,000 objects (the figure the budget names) and 10,000 (the cost
// must grow with the work, not faster).
#include <benchmark/benchmark.h>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/task/Routine.h"

using namespace engine;

namespace {

class Spinner : public Component {
public:
    float angle = 0;
    int ticks = 0;
    void OnFrame() override { angle += 1.0f; }
    Routine WaitLoop(int kind) {
        for (;;) {
            switch (kind % 3) {
                case 0: co_await WaitSeconds(0.25); break;
                case 1: co_await NextFrame(); break;
                default: co_await WaitUntil([this] { return ++ticks % 7 == 0; }); break;
            }
        }
    }
};

void EngineFrame(benchmark::State& state, int objects) {
    Log::SetLevel(LogLevel::Warning);
    World world;
    std::vector<Spinner*> spinners;
    for (int i = 0; i < objects; ++i) {
        std::string name = "o";
        name += std::to_string(i);
        GameObject* o = world.CreateGameObject(name);
        spinners.push_back(o->AddComponent<Spinner>());
    }
    for (int i = 0; i < objects / 4; ++i) {
        Spinner* s = spinners[static_cast<std::size_t>(i)];
        s->StartRoutine(s->WaitLoop(i));
    }
    world.Step(1.0 / 60.0);
    for (auto _ : state) world.Step(1.0 / 60.0);
    Log::SetLevel(LogLevel::Info);
}

const bool registered = [] {
    benchmark::RegisterBenchmark("BM_EngineFrame", EngineFrame, 2000)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_EngineFrame/10000", EngineFrame, 10000)->Unit(benchmark::kMicrosecond);
    return true;
}();

}  // namespace
