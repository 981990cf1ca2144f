#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <atomic>
#include <unistd.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/SceneBuilder.h"
#include "engine/assets/SceneSystem.h"
#include "engine/reflect/LoadContext.h"
#include "game/GameSetup.h"

namespace testing_support {
namespace {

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

TestWorld::TestWorld() : TestWorld(Options{}) {}

TestWorld::TestWorld(Options options) : frameTime_(options.frameTime) {
    if (options.dataFolder.empty()) {
        dataFolder_ = MakeTempFolder();
    } else {
        dataFolder_ = options.dataFolder;
        ownsDataFolder_ = false;
        std::filesystem::create_directories(dataFolder_);
    }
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
    world_->onUncaughtError = [this, fail](const std::string& what) {
        errors_.push_back(what);
        if (fail) ADD_FAILURE() << "uncaught error: " << what;
    };
    if (options.withModules) {
        options.engine.render = options.engine.render && !options.engine.screenshotFile.empty();
        engine::InstallStandardModules(*world_, options.engine);
    }
    if (options.withGame) game::InstallGame(*world_);
}

TestWorld::~TestWorld() {
    // A world that ends normally runs its shutdown hooks (settings are flushed then).
    world_->Shutdown();
    world_.reset();
    engine::Log::SetSink({});
    engine::Log::SetLevel(engine::LogLevel::Info);
    std::error_code ec;
    if (ownsDataFolder_) std::filesystem::remove_all(dataFolder_, ec);
}

void TestWorld::Step(int frames) {
    for (int i = 0; i < frames; ++i) world_->Step(frameTime_);
}

void TestWorld::StepSeconds(double seconds) {
    int frames = static_cast<int>(seconds / frameTime_ + 0.5);
    Step(frames < 1 ? 1 : frames);
}

bool TestWorld::RunUntil(const std::function<bool()>& predicate, double timeoutSeconds) {
    double waited = 0;
    while (!predicate()) {
        if (waited >= timeoutSeconds) return false;
        Step();
        waited += frameTime_;
    }
    return true;
}

void TestWorld::LoadFixtureScene(const std::string& fixture) {
    // Fixture scenes live under tests/fixtures/scenes, which is the test
    // world's content folder unless a test names another.
    if (!world_->sceneSystem().LoadNow(fixture)) ADD_FAILURE() << "fixture scene not found: " << fixture;
}

void TestWorld::LoadScene(const std::string& name) {
    if (!world_->sceneSystem().LoadNow(name)) ADD_FAILURE() << "scene not found: " << name;
}

bool TestWorld::SawLog(const std::string& part) const {
    for (const auto& l : lines_)
        if (l.find(part) != std::string::npos) return true;
    return false;
}

}  // namespace testing_support
