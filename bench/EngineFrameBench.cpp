// One headless frame of a scene with 2,000 objects each carrying a per-frame
// hook, and 500 routines waiting on seconds, frames and conditions.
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

void BM_EngineFrame(benchmark::State& state) {
    Log::SetLevel(LogLevel::Warning);
    World world;
    std::vector<Spinner*> spinners;
    for (int i = 0; i < 2000; ++i) {
        std::string name = "o";
        name += std::to_string(i);
        GameObject* o = world.CreateGameObject(name);
        spinners.push_back(o->AddComponent<Spinner>());
    }
    for (int i = 0; i < 500; ++i) spinners[static_cast<std::size_t>(i)]->StartRoutine(spinners[static_cast<std::size_t>(i)]->WaitLoop(i));
    world.Step(1.0 / 60.0);
    for (auto _ : state) world.Step(1.0 / 60.0);
    Log::SetLevel(LogLevel::Info);
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
