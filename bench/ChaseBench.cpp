// One headless frame of a crowd of chasers around a running hero: patrolling
// Ridu checking him every frame and Rovad following him, each with his
// animator and routines; no renderer. The crowd size is the argument (Ridu
// and Rovad each), so the 20 and 40 figures show whether any of them scans
// the scene each frame.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "bench/HeadlessGame.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/combat/RiduController.h"
#include "game/combat/RiduPatrolController.h"
#include "game/combat/RovadController.h"
#include "game/player/PlayerController.h"

using namespace engine;

namespace {

GameObject* Make(World& world, const char* prefab, Vector3 at) {
    auto* p = world.assets().Load<Prefab>(std::string("prefabs/") + prefab);
    return Instantiate(*p, at, Quaternion::identity());
}

GameObject* Marker(Vector3 at) {
    GameObject* o = GameObject::Create("Marker");
    o->transform().SetPosition(at);
    return o;
}

void BM_ChaseCrowd(benchmark::State& state) {
    const int crowd = static_cast<int>(state.range(0));
    bench_support::HeadlessGame session("chase");
    World& world = session.world();
    session.Step();
    auto* hero = Make(world, "Hero", {0, 0, 0})->GetComponent<game::PlayerController>();
    std::vector<std::pair<Transform*, Vector3>> rovads;
    // Ridu patrol far to the right, out of his hearing: every check runs in
    // full and none of them catches the hero. Rovad come from far left.
    for (int i = 0; i < crowd; ++i) {
        const float x = 1000.0f + 40.0f * static_cast<float>(i);
        GameObject* ridu = Make(world, "Ridu", {x, 0, 0});
        ridu->SetActive(false);
        auto* brain = ridu->GetComponent<game::RiduPatrolController>();
        ridu->GetComponent<game::RiduController>()->canPatrol = true;
        brain->patrolFrom = &Marker({x - 10, 0, 0})->transform();
        brain->patrolTo = &Marker({x + 10, 0, 0})->transform();
        brain->zedid = hero;
        brain->stopChance = 0.3f;
        brain->stopInterval = 1;
        ridu->SetActive(true);
        brain->PatrolArea();
        const Vector3 rovadAt{-1000.0f - 40.0f * static_cast<float>(i), 0, 0};
        rovads.emplace_back(&Make(world, "Rovad", rovadAt)->transform(), rovadAt);
    }
    session.Step();
    hero->RightMove();
    session.Step();
    hero->Run();
    for (auto _ : state) {
        // Each lap of the hero starts the Rovad over too, so that the crowd
        // never closes in: every lap is the same scene, however many frames
        // a size is measured over.
        if (bench_support::KeepRunning(*hero, -50, 50))
            for (const auto& [rovad, start] : rovads) rovad->SetPosition(start);
        session.Step();
    }
    if (hero->_PlayerStatus != game::PlayerStatus::run) state.SkipWithError("the hero stopped running");
}
BENCHMARK(BM_ChaseCrowd)->Arg(20)->Arg(40)->Unit(benchmark::kMicrosecond);

}  // namespace
