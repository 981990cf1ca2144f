// One headless frame of a station with the hero running right and the
// companion following him: his movement step, energy, animator, the HUD's
// buttons, the follow camera and the level-end check, her band choice and
// animator, physics and animation, the tappable objects' zones he runs
// through, and his speech bubble typing a line; no renderer. The station is
// the sample one ("Station Samples"), which carries the zones.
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
#include "game/player/UI2WorldTextController.h"

using namespace engine;

namespace {

// A long line, so the bubble types for many frames between restarts.
const char* const kLine =
    "کابین‌ها هر روز از هفت صبح تا غروب حرکت می‌کنند و در هوای طوفانی هیچ کابینی از ایستگاه بیرون نمی‌رود.";

void BM_TelecabinFrame(benchmark::State& state) {
    bench_support::HeadlessGame session("telecabin");
    World& world = session.world();
    world.sceneSystem().LoadNow("Station Samples");
    session.Step();
    game::PlayerController* hero = FindFirst<game::PlayerController>();
    game::UI2WorldTextController* bubble = hero->gameObject().GetComponent<game::UI2WorldTextController>();
    // The companion made a follower of the hero, as his spawner makes her.
    GameObject* companion = Instantiate(*world.assets().Load<Prefab>("prefabs/Diroz"),
                                        hero->transform().position() - Vector3{2, 0, 0}, Quaternion::identity());
    companion->GetComponent<game::PlayAsNPCController>()->SetEnabled(false);
    companion->GetComponent<BoxCollider>()->SetEnabled(false);
    if (auto* herBubble = companion->GetComponent<game::UI2WorldTextController>()) herBubble->SetEnabled(false);
    auto* follower = companion->GetComponent<game::NPCFollowController>();
    follower->player = &hero->transform();
    follower->SetEnabled(true);
    hero->RightMove();
    session.Step();
    hero->Run();
    for (auto _ : state) {
        // Keep him running through the objects' zones, back to the start
        // before the fuse box, with her two units behind him.
        if (bench_support::KeepRunning(*hero, -12, 14)) {
            Vector3 p = hero->transform().position();
            p.x -= 2;
            companion->transform().SetPosition(p);
        }
        // The bubble takes a line only from a standing speaker; once given,
        // it types on while he runs.
        if (!bubble->isTyping) {
            hero->_PlayerStatus = game::PlayerStatus::idle;
            bubble->ShowText(kLine);
            hero->_PlayerStatus = game::PlayerStatus::run;
        }
        session.Step();
    }
    if (hero->_PlayerStatus != game::PlayerStatus::run) state.SkipWithError("the hero stopped running");
}
BENCHMARK(BM_TelecabinFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
