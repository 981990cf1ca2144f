/*
 * Builds a complete engine world for one test and drives it frame by frame at a fixed frame time.
 * The constructor sets up the data folder, log capture, world, modules and game in that order, and
 * the destructor undoes them in reverse. Scene loads, log lines and uncaught errors are gathered
 * in members as frames run. Waiting helpers all advance through Step, and pointer and key helpers
 * feed the input module, so fed input is followed by a step before its effect is checked.
 */
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <unistd.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/SceneSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "engine/input/InputModule.h"
#include "engine/ui/Text.h"
#include "game/GameSetup.h"
#include "game/core/GameData.h"

namespace testing_support {
namespace {

// The process id separates test processes running side by side and the counter separates worlds
// within one process. Anything left under the same name by an earlier process is deleted first, so
// the folder starts empty.
std::filesystem::path MakeTempFolder() {
    static std::atomic<int> counter{0};
    auto base = std::filesystem::temp_directory_path() /
                ("zedid-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(base);
    std::filesystem::create_directories(base);
    return base;
}

}  // namespace

std::filesystem::path TestWorld::FixturesDir() { return ZEDID_FIXTURES_DIR; }
std::filesystem::path TestWorld::ContentDir() { return std::filesystem::path(ZEDID_SOURCE_DIR) / "content"; }

TestWorld::Options TestWorld::ShippedContent(double frameTime) {
    Options options;
    options.content = ContentDir();
    options.frameTime = frameTime;
    return options;
}

TestWorld::TestWorld() : TestWorld(Options{}) {}

TestWorld::TestWorld(Options options) : frameTime_(options.frameTime) {
    if (options.dataFolder.empty()) {
        dataFolder_ = MakeTempFolder();
    } else {
        dataFolder_ = options.dataFolder;
        // A folder named by the caller outlives this world, so a second world can start from what
        // the first one wrote.
        ownsDataFolder_ = false;
        std::filesystem::create_directories(dataFolder_);
    }
    // Set before the world is built, so lines logged during its construction are captured too.
    // Warnings and errors go into both lists.
    engine::Log::SetSink([this](engine::LogLevel level, const std::string& line) {
        lines_.push_back(line);
        if (level >= engine::LogLevel::Warning) warnings_.push_back(line);
    });
    engine::Log::SetLevel(engine::LogLevel::Debug);
    engine::WorldOptions worldOptions;
    worldOptions.contentRoot = options.content.empty() ? FixturesDir() : options.content;
    worldOptions.dataFolder = dataFolder_;
    worldOptions.developer = options.developer;
    world_ = std::make_unique<engine::World>(worldOptions);
    bool fail = options.failOnUncaughtError;
    // The error is recorded even when it does not fail the test, so a test that expects one can
    // look for it. `fail` is copied because `options` is gone once the constructor returns.
    world_->onUncaughtError = [this, fail](const std::string& what) {
        errors_.push_back(what);
        if (fail) ADD_FAILURE() << "uncaught error: " << what;
    };
    if (options.withModules) {
        // Rendering stays off unless a screenshot file is named as well.
        options.engine.render = options.engine.render && !options.engine.screenshotFile.empty();
        engine::InstallStandardModules(*world_, options.engine);
    }
    if (options.withGame) game::InstallGame(*world_);
    if (options.freshGameData) {
        world_->assets().Adopt("resources/GameData", std::make_unique<game::GameData>());
        // The first use clears the modal flag; take it now so tests may set it.
        game::GameData::GetInstance();
    }
    world_->sceneSystem().sceneLoaded.AddListener([this](const engine::SceneInfo& s) { loads_.push_back(s.name); });
}

TestWorld::~TestWorld() {
    // A world that ends normally runs its shutdown hooks (settings are flushed then).
    world_->Shutdown();
    // The world goes before the sink is replaced, since lines logged while it shuts down still
    // land in this object's lists.
    world_.reset();
    engine::Log::SetSink({});
    engine::Log::SetLevel(engine::LogLevel::Info);
    // With an error code a failed removal is ignored instead of throwing out of the destructor.
    std::error_code ec;
    if (ownsDataFolder_) std::filesystem::remove_all(dataFolder_, ec);
}

void TestWorld::Step(int frames) {
    for (int i = 0; i < frames; ++i) world_->Step(frameTime_);
}

void TestWorld::StepSeconds(double seconds) {
    // Rounds to the nearest whole frame, at least one: at 1/60 s, 2.1 s gives 126 frames, and
    // 0.001 s gives 0, raised to 1.
    int frames = static_cast<int>(seconds / frameTime_ + 0.5);
    Step(frames < 1 ? 1 : frames);
}

// The predicate is checked before each step, so one that already holds costs no frame, and once
// more after the last step. With a 0.25 s frame and a 1 s timeout that is four steps and five
// checks.
bool TestWorld::RunUntil(const std::function<bool()>& predicate, double timeoutSeconds) {
    double waited = 0;
    while (!predicate()) {
        if (waited >= timeoutSeconds) return false;
        Step();
        waited += frameTime_;
    }
    return true;
}

void TestWorld::LoadScene(const std::string& name) {
    if (!world_->sceneSystem().LoadNow(name)) ADD_FAILURE() << "scene not found: " << name;
}

// The path is built from the fixtures folder whatever the content root is, so a world on shipped
// content can load these scenes too. A missing file marks the test failed but lets it run on.
void TestWorld::LoadFixtureScene(const std::string& fixture, const std::string& sceneName) {
    const auto file = FixturesDir() / "scenes" / (fixture + ".scene.json");
    if (!std::filesystem::is_regular_file(file)) {
        ADD_FAILURE() << "fixture scene not found: " << file;
        return;
    }
    world_->sceneSystem().LoadFile(file, sceneName.empty() ? fixture : sceneName);
}

std::string TestWorld::ActiveScene() const { return engine::SceneManager::GetActiveScene().name; }

namespace {
// Depth first, a parent before its children; among objects sharing a name the first one reached
// wins.
engine::GameObject* FindUnder(engine::GameObject& object, const std::string& name) {
    if (object.name == name) return &object;
    for (engine::Transform* child : object.transform().children())
        if (engine::GameObject* found = FindUnder(child->gameObject(), name)) return found;
    return nullptr;
}
}  // namespace

engine::GameObject* TestWorld::FindAnyObject(const std::string& name) {
    for (const auto& scene : world().scenes())
        for (engine::GameObject* root : scene->rootObjects())
            if (engine::GameObject* found = FindUnder(*root, name)) return found;
    return nullptr;
}

engine::GameObject* TestWorld::Spawn(const std::string& prefab, engine::Vector3 at) {
    auto* p = world_->assets().Load<engine::Prefab>("prefabs/" + prefab);
    return engine::Instantiate(*p, at, engine::Quaternion::identity());
}

engine::InputModule& TestWorld::input() {
    // Every pointer and key helper below comes through here, so in a world without the module they
    // throw.
    engine::InputModule* input = engine::InputModule::Current();
    if (!input) throw std::logic_error("this test world has no input module");
    return *input;
}

engine::Vector2 TestWorld::CentreOf(const std::string& name) {
    engine::GameObject* object = engine::GameObject::Find(name);
    EXPECT_NE(object, nullptr) << "no active object " << name;
    // EXPECT_NE records the failure without leaving the function, so null must still be stopped
    // here.
    if (!object) return {};
    const engine::ScriptedInputHooks& hooks = input().scriptedHooks();
    // The UI rectangle is tried first; an object that has none falls through to its world position
    // on screen.
    if (hooks.uiScreenRect)
        if (auto rect = hooks.uiScreenRect(*object)) return rect->center();
    std::optional<engine::Vector2> at;
    if (hooks.worldScreenPoint) at = hooks.worldScreenPoint(*object);
    EXPECT_TRUE(at.has_value()) << name << " is not on screen";
    return at.value_or(engine::Vector2{});
}

void TestWorld::Tap(const std::string& name) { TapAt(CentreOf(name)); }

// Press and release are both fed before the one step, so the whole tap falls within a single
// frame.
void TestWorld::TapAt(engine::Vector2 screenPoint) {
    input().FeedPointerDown(screenPoint);
    input().FeedPointerUp(screenPoint);
    Step();
}

void TestWorld::Drag(engine::Vector2 from, engine::Vector2 to, int frames) {
    input().FeedPointerDown(from);
    Step();
    for (int i = 1; i <= frames; ++i) {
        // The cast keeps the division from being a whole-number one. With 4 frames the pointer
        // goes to 0.25, 0.5, 0.75 and then exactly `to`; with the press and release the drag takes
        // 6 steps.
        input().FeedPointerMove(engine::Vector2::LerpUnclamped(from, to, static_cast<float>(i) / frames));
        Step();
    }
    input().FeedPointerUp(to);
    Step();
}

// Nothing is stepped here: the key stays down over the caller's own steps until ReleaseKey.
void TestWorld::HoldKey(engine::Key key) { input().FeedKeyDown(key); }
void TestWorld::ReleaseKey(engine::Key key) { input().FeedKeyUp(key); }

bool TestWorld::Shows(const std::string& text) {
    for (engine::Text* t : engine::FindAll<engine::Text>())
        if (t->text == text) return true;
    return false;
}

bool TestWorld::SawLog(const std::string& part) const {
    for (const auto& l : lines_)
        if (l.find(part) != std::string::npos) return true;
    return false;
}

int TestWorld::CountLog(const std::string& part) const {
    int n = 0;
    // Adds 0 or 1 per line, so a line holding the text twice counts once.
    for (const auto& l : lines_) n += l.find(part) != std::string::npos;
    return n;
}

}  // namespace testing_support
