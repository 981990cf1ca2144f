#pragma once

// A headless game world for the game-level benchmarks: the standard engine
// modules without a renderer, the game installed, a data folder of its own
// that is removed afterwards, and log lines below warnings silenced.
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/setup/EngineSetup.h"
#include "game/GameSetup.h"
#include "game/player/PlayerController.h"

namespace bench_support {

class HeadlessGame {
public:
    explicit HeadlessGame(const std::string& name)
        : data_(std::filesystem::temp_directory_path() / ("zedid-bench-" + name + "-" + std::to_string(::getpid()))) {
        engine::Log::SetLevel(engine::LogLevel::Warning);
        engine::WorldOptions options;
        options.contentRoot = std::filesystem::path(ZEDID_SOURCE_DIR) / "content";
        options.dataFolder = data_;
        world_ = std::make_unique<engine::World>(options);
        engine::EngineConfig config;
        config.headless = true;
        config.render = false;
        engine::InstallStandardModules(*world_, config);
        game::InstallGame(*world_);
    }
    ~HeadlessGame() {
        world_.reset();
        std::error_code ec;
        std::filesystem::remove_all(data_, ec);
        engine::Log::SetLevel(engine::LogLevel::Info);
    }
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    engine::World& world() { return *world_; }
    void Step() { world_->Step(1.0 / 60.0); }

private:
    std::filesystem::path data_;
    std::unique_ptr<engine::World> world_;
};

// Keeps the hero running between two x positions: fresh energy, and back to
// `fromX` once he passes `toX` (true when he was put back).
inline bool KeepRunning(game::PlayerController& hero, float fromX, float toX) {
    hero.CurrentEnergyTime = hero.EnergyTime;
    if (hero.transform().position().x <= toX) return false;
    engine::Vector3 p = hero.transform().position();
    p.x = fromX;
    hero.transform().SetPosition(p);
    return true;
}

}  // namespace bench_support
