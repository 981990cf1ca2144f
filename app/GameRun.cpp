#include "app/GameRun.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "app/StopSignals.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ContentCheck.h"
#include "engine/assets/SceneSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Printable.h"
#include "engine/core/World.h"
#include "engine/input/InputModule.h"
#include "engine/input/ScriptedInput.h"
#include "engine/reflect/LoadContext.h"
#include "engine/render/RenderModule.h"
#include "engine/setup/EngineSetup.h"
#include "game/GameSetup.h"
#include "game/core/GameData.h"
#include "game/core/SaveAndLoadSystem.h"

#ifndef ZEDID_DEFAULT_CONTENT
#define ZEDID_DEFAULT_CONTENT "content"
#endif

namespace {

// A fault's one line, and the exit code it carries. Names that came from
// outside (paths, scene names) cannot break it into several.
int Fail(int code, const std::string& line) {
    constexpr std::size_t kLongestLine = 20000;
    std::fprintf(stderr, "zedid: %s\n", engine::Printable(line, kLongestLine).c_str());
    return code;
}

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

// The scene to start in, the save read into the game state first with
// --continue (as the main menu's Continue reads it); empty after a fault line.
std::string FirstScene(engine::World& world, const AppOptions& options, int& code) {
    if (!options.continueSave)
        return options.scene.empty() ? world.sceneSystem().SceneNameAt(0) : options.scene;
    const std::filesystem::path& file = game::SaveAndLoadSystem::path();
    game::LoadResult save = game::SaveAndLoadSystem::ReadSaveFile(file);
    if (!save.record) {
        code = Fail(2, "--continue: no readable save at " + file.string() +
                           (save.error.empty() ? std::string() : " (it " + save.error + ")"));
        return {};
    }
    const std::string saved = save.record->CurrentSceneName;
    if (options.scene.empty() && world.assets().BuildIndexOf(saved) < 0) {
        code = Fail(2, "--continue: the save's scene \"" + engine::Printable(saved) + "\" is not in the build list");
        return {};
    }
    game::GameData::GetInstance()->LoadFromGameDataBinary(save.get());
    return options.scene.empty() ? saved : options.scene;
}

}  // namespace

int RunGame(AppOptions options) {
    engine::Log::SetLevel(options.logLevel);
    const std::filesystem::path content = FindContent(options);
    if (!std::filesystem::is_directory(content))
        return Fail(2, "no content folder at " + content.string());
    const bool noDisplay = !options.headless && !HasDisplay();
    options.headless = options.headless || noDisplay;
    StopSignals::Install();

    // A screenshot asked for by the script that is not written fails the run
    // too. Declared before the world, whose scripted input holds on to it.
    bool screenshotFailed = false;
    try {
        engine::WorldOptions worldOptions;
        worldOptions.contentRoot = content;
        worldOptions.dataFolder = options.dataDir;
        worldOptions.seed = options.seed;
        worldOptions.developer = options.developer;
        engine::World world(worldOptions);
        engine::EngineConfig config;
        config.headless = options.headless;
        config.inputFile = options.inputFile;
        engine::InstallStandardModules(world, config);
        game::InstallGame(world);
        engine::CheckContent(world);

        // A scripted run is a replay: each scene starts from the run's seed,
        // so a chapter played alone from its save and the same chapter inside
        // the whole game meet the same draws (Rovad's choices, the drops).
        if (!options.inputFile.empty()) world.sceneSystem().ReseedEachLoad(options.seed);

        int code = 0;
        const std::string first = FirstScene(world, options, code);
        if (code != 0) return code;
        if (!world.sceneSystem().HasScene(first)) return Fail(2, "no scene named \"" + engine::Printable(first) + "\"");

        auto* render = world.Module<engine::RenderModule>();
        engine::InputModule* input = world.Module<engine::InputModule>();
        if (input && render)
            input->scriptedHooks().screenshot = [render, &screenshotFailed](const std::filesystem::path& file) {
                std::string error;
                if (render->SaveScreenshot(file, &error)) return;
                engine::Log::Error("screenshot ", file.string(), " was not written: ", error);
                screenshotFailed = true;
            };

        // Said now, after everything that may refuse to start has had its one line.
        if (noDisplay) engine::Log::Info("no display: running headless");
        world.RunStartupHooksOnce();
        world.sceneSystem().LoadNow(first);

        // Without an end of its own a run goes at the frame rate in real
        // time, as in a window, rather than as fast as one core can step it.
        const engine::ScriptedInput* script = input ? input->script() : nullptr;
        const bool endsByItself = options.seconds || options.frames || (script && script->quits());
        const bool paced = !options.headless || !endsByItself;
        if (options.headless && paced)
            engine::Log::Info("running headless until stopped: press Ctrl-C (or give --seconds, --frames or a "
                              "script that quits)");

        using Clock = std::chrono::steady_clock;
        auto last = Clock::now();
        long frames = 0;
        double elapsed = 0;
        while (!world.quitRequested() && !StopSignals::Requested()) {
            if (options.frames && frames >= *options.frames) break;
            if (options.seconds && elapsed + 1e-9 >= *options.seconds) break;
            double dt = options.fixedDt;
            if (paced) {
                auto target = last + std::chrono::duration<double>(options.fixedDt);
                std::this_thread::sleep_until(target);
                auto now = Clock::now();
                // A window steps the time that really passed; headless runs stay repeatable.
                if (!options.headless) dt = std::chrono::duration<double>(now - last).count();
                last = now;
            }
            world.Step(dt);
            elapsed += dt;
            ++frames;
        }

        std::string screenshotError;
        const bool screenshotWritten =
            options.screenshotFile.empty() || (render && render->SaveScreenshot(options.screenshotFile, &screenshotError));
        world.Shutdown();
        if (!screenshotWritten)
            return Fail(1, "screenshot " + options.screenshotFile.string() + " was not written: " +
                               (render ? screenshotError : std::string("no renderer")));
        return screenshotFailed ? 1 : 0;
    } catch (const engine::ScriptedInputTimeout& e) {
        return Fail(3, std::string("scripted input: ") + e.what());
    } catch (const engine::ScriptedInputError& e) {
        return Fail(2, std::string("scripted input: ") + e.what());
    } catch (const engine::AuthoredDataError& e) {
        return Fail(1, std::string("authored data error: ") + e.what());
    } catch (const std::exception& e) {
        return Fail(1, e.what());
    }
}
