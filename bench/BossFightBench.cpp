// One headless frame of the boss arena in the middle of the fight: the hero
// aiming the boss-fight gun (its laser and range rays and lines), Rovad's
// decision machine deciding and Dirora shielding him; no renderer. Rovad
// and Dirora are put back across the arena whenever they come close, so no
// grab or catch ends the fight.
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/HeadlessGame.h"
#include "engine/assets/SceneSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "game/combat/AimController.h"
#include "game/combat/RovadBossFightDecision.h"
#include "game/combat/RovadControllerBossFight.h"
#include "game/player/PlayerController.h"

using namespace engine;

namespace {

void PutBack(Transform& t, float x) {
    Vector3 p = t.position();
    p.x = x;
    t.SetPosition(p);
}

void BM_BossFightFrame(benchmark::State& state) {
    bench_support::HeadlessGame session("boss-fight");
    World& world = session.world();
    world.sceneSystem().LoadNow("BossArena");
    session.Step();
    auto* hero = FindFirst<game::PlayerController>();
    auto* gun = FindFirst<game::AimController>();
    auto* rovad = FindFirst<game::RovadControllerBossFight>();
    auto* decision = FindFirst<game::RovadBossFightDecision>();
    if (!hero || !gun || !rovad || !decision) {
        state.SkipWithError("the arena lacks the hero, the gun or Rovad");
        return;
    }
    decision->canSpawnDirora = true;
    decision->SpawnDirora();
    gun->InitiateAiming(true);
    session.Step();
    for (auto _ : state) {
        const float heroX = hero->transform().position().x;
        if (std::fabs(rovad->transform().position().x - heroX) < 4) PutBack(rovad->transform(), 6);
        if (GameObject* dirora = decision->dirora.get())
            if (std::fabs(dirora->transform().position().x - heroX) < 4) PutBack(dirora->transform(), 7);
        if (!gun->startAiming) gun->InitiateAiming(true);
        session.Step();
    }
    if (!gun->startAiming) state.SkipWithError("the hero stopped aiming");
}
BENCHMARK(BM_BossFightFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
