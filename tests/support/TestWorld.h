#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/setup/EngineSetup.h"

namespace testing_support {

// A fresh world per test on the fixed frame clock, with a temporary data
// folder, every engine module (null devices, no renderer unless asked),
// the game's types, and errors caught in hooks or routines failing the test.
class TestWorld {
public:
    struct Options {
        std::filesystem::path content;  // empty: no content folder
        bool withGame = true;
        bool withModules = true;
        engine::EngineConfig engine{};
        double frameTime = 1.0 / 60.0;
        // Uncaught errors in hooks and routines fail the test unless a test expects them.
        bool failOnUncaughtError = true;
        // A data folder to use (and keep) instead of a fresh temporary one, so
        // that a second world can read what a first one wrote.
        std::filesystem::path dataFolder;
        // A run started for developing the game (Device::IsDeveloper).
        bool developer = false;
    };

    TestWorld();
    explicit TestWorld(Options options);
    ~TestWorld();

    engine::World& world() { return *world_; }
    engine::World* operator->() { return world_.get(); }

    // One frame of the fixed frame time.
    void Step(int frames = 1);
    // Frames until at least `seconds` of frame time have passed.
    void StepSeconds(double seconds);
    // Frames until the predicate holds; false when `timeoutSeconds` passed first.
    bool RunUntil(const std::function<bool()>& predicate, double timeoutSeconds = 10);
    double frameTime() const { return frameTime_; }

    // Loads a scene at once by name: tests/fixtures/scenes/<name>.scene.json,
    // or the scene of that name in the content folder the test world uses.
    void LoadFixtureScene(const std::string& fixture);
    void LoadScene(const std::string& name);

    const std::filesystem::path& dataFolder() const { return dataFolder_; }
    const std::vector<std::string>& uncaughtErrors() const { return errors_; }
    // Log lines at warning level and above seen so far.
    const std::vector<std::string>& warnings() const { return warnings_; }
    bool SawLog(const std::string& part) const;

    static std::filesystem::path FixturesDir();
    static std::filesystem::path ContentDir();

private:
    std::unique_ptr<engine::World> world_;
    std::filesystem::path dataFolder_;
    std::vector<std::string> errors_;
    std::vector<std::string> warnings_;
    std::vector<std::string> lines_;
    double frameTime_ = 1.0 / 60.0;
    bool ownsDataFolder_ = true;
};

}  // namespace testing_support
