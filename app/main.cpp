// zedid: the game. Starts at the first scene of the build list (or --scene)
// in a window, or headless with --headless or when there is no display.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "app/AppOptions.h"
#include "engine/assets/SceneSystem.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/reflect/LoadContext.h"
#include "engine/setup/EngineSetup.h"
#include "game/GameSetup.h"

#ifndef ZEDID_DEFAULT_CONTENT
#define ZEDID_DEFAULT_CONTENT "content"
#endif

namespace {

std::filesystem::path FindContent(const AppOptions& o) {
    if (!o.contentDir.empty()) return o.contentDir;
    if (std::filesystem::is_directory("content")) return "content";
    return ZEDID_DEFAULT_CONTENT;
}

bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto parsed = ParseAppOptions(args, error);
    if (!parsed) {
        std::fprintf(stderr, "zedid: %s\n", error.c_str());
        return 2;
    }
    AppOptions options = *parsed;
    engine::Log::SetLevel(options.logLevel);
    std::filesystem::path content = FindContent(options);
    if (!std::filesystem::is_directory(content)) {
        std::fprintf(stderr, "zedid: no content folder at %s\n", content.string().c_str());
        return 2;
    }
    if (!options.headless && !HasDisplay()) {
        engine::Log::Info("no display: running headless");
        options.headless = true;
    }

    try {
        engine::WorldOptions worldOptions;
        worldOptions.contentRoot = content;
        worldOptions.dataFolder = options.dataDir;
        worldOptions.seed = options.seed;
        engine::World world(worldOptions);
        engine::EngineConfig config;
        config.headless = options.headless;
        config.inputFile = options.inputFile;
        config.screenshotFile = options.screenshotFile;
        engine::InstallStandardModules(world, config);
        game::InstallGame(world);
        world.RunStartupHooksOnce();

        std::string first = options.scene.empty() ? world.sceneSystem().SceneNameAt(0) : options.scene;
        if (first.empty()) {
            std::fprintf(stderr, "zedid: the build list names no scene\n");
            return 2;
        }
        if (!world.sceneSystem().LoadNow(first)) {
            std::fprintf(stderr, "zedid: no scene named %s\n", first.c_str());
            return 2;
        }

        using Clock = std::chrono::steady_clock;
        auto last = Clock::now();
        long frames = 0;
        double elapsed = 0;
        while (!world.quitRequested()) {
            if (options.frames && frames >= *options.frames) break;
            if (options.seconds && elapsed + 1e-9 >= *options.seconds) break;
            double dt = options.fixedDt;
            if (!options.headless) {
                // Pace a window to the frame time; the clock measures what really passed.
                auto target = last + std::chrono::duration<double>(options.fixedDt);
                std::this_thread::sleep_until(target);
                auto now = Clock::now();
                dt = std::chrono::duration<double>(now - last).count();
                last = now;
            }
            world.Step(dt);
            elapsed += dt;
            ++frames;
        }
        world.Shutdown();
    } catch (const engine::ScriptedInputError& e) {
        std::fprintf(stderr, "zedid: scripted input: %s\n", e.what());
        return 2;
    } catch (const engine::AuthoredDataError& e) {
        std::fprintf(stderr, "zedid: authored data error: %s\n", e.what());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zedid: %s\n", e.what());
        return 1;
    }
    return 0;
}
