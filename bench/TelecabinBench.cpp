// One headless frame of the sample "Telecabin" scene with the hero running
// right and the companion following him: his movement step, energy,
// animator, the HUD's buttons, the follow camera and the level-end check,
// her band choice and animator, physics and animation; no renderer.
#include <benchmark/benchmark.h>

#include "bench/HeadlessGame.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/SceneSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "game/player/NPCFollowController.h"
#include "game/player/PlayAsNPCController.h"
#include "game/player/PlayerController.h"

using namespace engine;

namespace {

void BM_TelecabinFrame(benchmark::State& state) {
    bench_support::HeadlessGame session("telecabin");
    World& world = session.world();
    world.sceneSystem().LoadNow("Telecabin");
    session.Step();
    game::PlayerController* hero = FindFirst<game::PlayerController>();
    // The companion made a follower of the hero, as his spawner makes her.
    GameObject* companion = Instantiate(*world.assets().Load<Prefab>("prefabs/Diroz"),
                                        hero->transform().position() - Vector3{2, 0, 0}, Quaternion::identity());
    companion->GetComponent<game::PlayAsNPCController>()->SetEnabled(false);
    companion->GetComponent<BoxCollider>()->SetEnabled(false);
    auto* follower = companion->GetComponent<game::NPCFollowController>();
    follower->player = &hero->transform();
    follower->SetEnabled(true);
    hero->RightMove();
    session.Step();
    hero->Run();
    for (auto _ : state) {
        // Keep him running inside the level, back to the start before the
        // right end, with her two units behind him.
        if (bench_support::KeepRunning(*hero, -10, 15)) {
            Vector3 p = hero->transform().position();
            p.x -= 2;
            companion->transform().SetPosition(p);
        }
        session.Step();
    }
    if (hero->_PlayerStatus != game::PlayerStatus::run) state.SkipWithError("the hero stopped running");
}
BENCHMARK(BM_TelecabinFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
