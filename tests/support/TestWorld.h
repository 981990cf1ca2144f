#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/core/World.h"
#include "engine/input/InputModule.h"
#include "engine/input/Key.h"
#include "engine/setup/EngineSetup.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace testing_support {

// A fresh world per test on the fixed frame clock, with a temporary data
// folder, every engine module (null devices, no renderer unless asked),
// the game's types, and errors caught in hooks or routines failing the test.
// Scenes load through the real scene system (its abort on a faulty file,
// its "scene loaded" line, the time-scale reset), from the content folder
// the world uses or from tests/fixtures/scenes, and every load is recorded.
class TestWorld {
public:
    struct Options {
        std::filesystem::path content;  // empty: tests/fixtures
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
        // A fresh default game state instead of the content's own
        // resources/GameData, so tests start from the class's defaults.
        bool freshGameData = false;
    };

    // The game's own content (content/): its scenes, build order, prefabs and wiring.
    static Options ShippedContent(double frameTime = 1.0 / 60.0);

    TestWorld();
    explicit TestWorld(Options options);
    ~TestWorld();

    engine::World& world() { return *world_; }
    engine::World* operator->() { return world_.get(); }

    // ---- The frame clock ----
    // One frame of the fixed frame time.
    void Step(int frames = 1);
    // Frames until at least `seconds` of frame time have passed.
    void StepSeconds(double seconds);
    // Frames until the predicate holds; false when `timeoutSeconds` passed first.
    bool RunUntil(const std::function<bool()>& predicate, double timeoutSeconds = 10);
    double frameTime() const { return frameTime_; }

    // ---- Scenes ----
    // Loads the content scene of that name at once: creation hooks run now,
    // start hooks in the next frame.
    void LoadScene(const std::string& name);
    // Loads tests/fixtures/scenes/<fixture>.scene.json at once, as the scene
    // named `sceneName` (the fixture's own name by default).
    void LoadFixtureScene(const std::string& fixture, const std::string& sceneName = {});
    // Every scene loaded since the world began, in order.
    const std::vector<std::string>& loads() const { return loads_; }
    std::string ActiveScene() const;

    // ---- Objects ----
    // An instance of a content prefab ("Hero", "CommonCanvas"), created now.
    engine::GameObject* Spawn(const std::string& prefab, engine::Vector3 at = {});
    // The first object of that name, active or not, depth first through every
    // loaded scene's roots; null when there is none.
    engine::GameObject* FindAnyObject(const std::string& name);

    // ---- Input, applied at the start of the next frame ----
    engine::InputModule& input();
    // The screen point a tap on the first active object of that name lands
    // on (a UI element's centre, or a world object's point through the main
    // camera), as scripted input's tap-name finds it; fails the test when
    // there is none.
    engine::Vector2 CentreOf(const std::string& name);
    // A tap (primary pointer down and up) on the named object, or at a
    // screen point, and the frame that handles it.
    void Tap(const std::string& name);
    void TapAt(engine::Vector2 screenPoint);
    // A drag from `from` to `to` over `frames` frames, then the release.
    void Drag(engine::Vector2 from, engine::Vector2 to, int frames = 12);
    // A key goes down (and stays held) or comes up.
    void HoldKey(engine::Key key);
    void ReleaseKey(engine::Key key);
    // Whether an active text shows exactly this.
    static bool Shows(const std::string& text);

    // ---- What happened ----
    const std::filesystem::path& dataFolder() const { return dataFolder_; }
    const std::vector<std::string>& uncaughtErrors() const { return errors_; }
    // Log lines at warning level and above seen so far.
    const std::vector<std::string>& warnings() const { return warnings_; }
    bool SawLog(const std::string& part) const;
    // How many log lines so far, of any level, contain `part`.
    int CountLog(const std::string& part) const;

    static std::filesystem::path FixturesDir();
    static std::filesystem::path ContentDir();

private:
    std::unique_ptr<engine::World> world_;
    std::filesystem::path dataFolder_;
    std::vector<std::string> errors_;
    std::vector<std::string> warnings_;
    std::vector<std::string> lines_;
    std::vector<std::string> loads_;
    double frameTime_ = 1.0 / 60.0;
    bool ownsDataFolder_ = true;
};

}  // namespace testing_support
