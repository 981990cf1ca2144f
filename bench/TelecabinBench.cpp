// One headless frame of the sample "Telecabin" scene with the hero running
// right and the companion following him: his movement step, energy,
// animator, the HUD's buttons, the follow camera and the level-end check,
// her band choice and animator, physics and animation; no renderer.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/SceneSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/setup/EngineSetup.h"
#include "game/GameSetup.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/player/NPCFollowController.h"
#include "game/player/PlayAsNPCController.h"
#include "game/player/PlayerController.h"

using namespace engine;

namespace {

void BM_TelecabinFrame(benchmark::State& state) {
    Log::SetLevel(LogLevel::Warning);
    const auto data = std::filesystem::temp_directory_path() / ("zedid-bench-telecabin-" + std::to_string(::getpid()));
    WorldOptions options;
    options.contentRoot = std::filesystem::path(ZEDID_SOURCE_DIR) / "content";
    options.dataFolder = data;
    {
        World world(options);
        EngineConfig config;
        config.headless = true;
        config.render = false;
        InstallStandardModules(world, config);
        game::InstallGame(world);
        world.sceneSystem().LoadNow("Telecabin");
        world.Step(1.0 / 60.0);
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
        world.Step(1.0 / 60.0);
        hero->Run();
        for (auto _ : state) {
            // Keep him running inside the level: fresh energy, and back to
            // the start before the right end.
            hero->CurrentEnergyTime = hero->EnergyTime;
            if (hero->transform().position().x > 15) {
                Vector3 p = hero->transform().position();
                p.x = -10;
                hero->transform().SetPosition(p);
                p.x = -12;
                companion->transform().SetPosition(p);
            }
            world.Step(1.0 / 60.0);
        }
        if (hero->_PlayerStatus != game::PlayerStatus::run) state.SkipWithError("the hero stopped running");
    }
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
    Log::SetLevel(LogLevel::Info);
}
BENCHMARK(BM_TelecabinFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
