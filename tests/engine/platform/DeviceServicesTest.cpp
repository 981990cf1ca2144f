/*
 * Exercises the device-facing services in a headless run: vibration, links, device flags and video
 * playback. Since no real hardware is involved, the tests look at what the services record, log or
 * report instead. Vibration and Device are static calls that answer for the current world, so the
 * order in which worlds are made matters. The video tests build players around clips made in code,
 * while the last test loads clips from JSON and checks the errors.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Device.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Vibration.h"
#include "engine/platform/VideoPlayer.h"
#include "engine/reflect/LoadContext.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

TEST(VibrationTest, RequestsAreRecordedAndLoggedPerWorld) {
    TestWorld world;
    // Moves the clock off zero, so the time stored with a request can be told from a default of 0.
    world.StepSeconds(1);
    Vibration::Vibrate(500, 127);
    Vibration::Play(VibrationEffect::Tick);
    Vibration::Play(VibrationEffect::HeavyClick);
    const auto& r = Vibration::Recorded();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_FALSE(r[0].predefined);
    EXPECT_EQ(r[0].milliseconds, 500);
    EXPECT_EQ(r[0].amplitude, 127);
    EXPECT_NEAR(r[0].time, 1.0, 1e-6);
    EXPECT_TRUE(r[1].predefined);
    EXPECT_EQ(r[1].effect, VibrationEffect::Tick);
    EXPECT_EQ(r[2].effect, VibrationEffect::HeavyClick);
    EXPECT_TRUE(world.SawLog("vibrate: 500 ms at amplitude 127"));
    EXPECT_TRUE(world.SawLog("vibrate: heavy click"));
    // The second world is made while the first is still alive, so an empty record shows that
    // requests belong to a world and are not kept for the whole process.
    TestWorld fresh;
    EXPECT_TRUE(Vibration::Recorded().empty());
}

TEST(DeviceTest, HeadlessLinksAreLoggedAndTheDataFolderIsTheWorlds) {
    TestWorld world;
    Device::OpenURL("https://example.org/privacy");
    EXPECT_TRUE(world.SawLog("open link: https://example.org/privacy"));
    EXPECT_EQ(Device::DataFolder(), world.dataFolder());
    EXPECT_FALSE(Device::IsMobile());
    EXPECT_FALSE(Device::IsEditor());
    EXPECT_FALSE(Device::IsDeveloper());
}

TEST(DeviceTest, DeveloperModeIsOnOnlyForAWorldStartedForDeveloping) {
    // Asked before any world exists in this test, the flag must simply read false.
    EXPECT_FALSE(Device::IsDeveloper());  // no world
    WorldOptions options;
    options.developer = true;
    World developing(options);
    EXPECT_TRUE(Device::IsDeveloper());
}

class VideoPlayerTest : public ::testing::Test {
protected:
    // The asset database takes ownership of the clip through Adopt; the returned pointer is only
    // borrowed and is good for use with this fixture's world.
    VideoClip* Clip(float length, std::vector<std::string> frames = {}, float rate = 10) {
        auto clip = std::make_unique<VideoClip>();
        clip->length = length;
        clip->frames = std::move(frames);
        clip->frameRate = rate;
        return static_cast<VideoClip*>(world->assets().Adopt("video/logo", std::move(clip)));
    }
    VideoPlayer* Player(VideoClip* clip) {
        GameObject* o = GameObject::Create("video");
        // Playback starts when the component is enabled, so the object stays inactive until the
        // clip is assigned. Adding the player to an active object would enable it with no clip to
        // play.
        o->SetActive(false);
        auto* p = o->AddComponent<VideoPlayer>();
        p->clip = clip;
        o->SetActive(true);
        return p;
    }
    TestWorld world;
};

TEST_F(VideoPlayerTest, PlaysOnEnableForItsLengthOfUnscaledTimeWhateverTheTimeScale) {
    // A time scale of 0 stops scaled time altogether, so the second round can only finish if the
    // player counts unscaled time.
    for (float scale : {1.0f, 0.0f}) {
        Time::SetTimeScale(scale);
        VideoPlayer* p = Player(Clip(2));
        const double start = Time::unscaledTimeAsDouble();
        EXPECT_TRUE(p->isPlaying());
        // The checks at 1.9 and 2.1 seconds bracket the clip's length of 2, leaving a tenth of a
        // second either way for the size of a frame.
        world.RunUntil([&] { return Time::unscaledTimeAsDouble() - start >= 1.9; });
        EXPECT_TRUE(p->isPlaying()) << scale;
        world.RunUntil([&] { return Time::unscaledTimeAsDouble() - start >= 2.1; });
        EXPECT_FALSE(p->isPlaying()) << scale;
        // A clip that ran out can be started again by hand. Stop and disabling are each tried on a
        // player that has just been started, so the false that follows comes from them and not
        // from the clip ending.
        p->Play();
        EXPECT_TRUE(p->isPlaying());
        p->Stop();
        EXPECT_FALSE(p->isPlaying());
        p->Play();
        p->SetEnabled(false);
        EXPECT_FALSE(p->isPlaying());
        // Each round makes its own player, so the old one is destroyed and a step is run before
        // the next begins.
        Destroy(&p->gameObject());
        world.Step();
    }
}

TEST_F(VideoPlayerTest, WithoutAClipItNeverReportsPlaying) {
    VideoPlayer* p = Player(nullptr);
    EXPECT_FALSE(p->isPlaying());
    world.Step();
    EXPECT_FALSE(p->isPlaying());
}

TEST_F(VideoPlayerTest, TheFrameSinkHearsEachNewFrameAndTheLastIsHeld) {
    std::vector<std::string> shown;
    // The sink is shared by all players and is set before the player exists, so that frame 0,
    // shown at the start, is heard as well.
    VideoPlayer::SetFrameSink([&](VideoPlayer&, int frame, const std::string& path) {
        shown.push_back(std::to_string(frame) + ":" + path);
    });
    Player(Clip(1, {"a", "b", "c"}, 5));  // 0.2 s a frame, the last held from 0.4 s
    // Runs past both the last frame change at 0.4 s and the clip's end at 1 s. A loop back to the
    // first frame or a repeat of the held one would add a line to the list.
    world.StepSeconds(1.2);
    EXPECT_EQ(shown, (std::vector<std::string>{"0:a", "1:b", "2:c"}));
}

// Clips are checked as they load, as sprite paths are: a length, a rate and
// frames that a player could show.
TEST(VideoClipTest, ANegativeLengthAZeroRateOrAFrameOutsideTheContentIsALoadError) {
    TestWorld::Options options;
    // Frame paths are looked up under the content folder, so it is pointed at the fixtures, where
    // the pictures named in the first case are found.
    options.content = TestWorld::FixturesDir();
    TestWorld world(options);
    struct Case {
        const char* json;
        const char* path;  // empty: loads
        const char* message;
    } cases[] = {
        {R"({"type": "VideoClip", "length": 2, "frameRate": 4, "frames": ["render/checker", "render/door"]})", "", ""},
        {R"({"type": "VideoClip", "length": -1})", "/clip/length", "cannot last less than 0 seconds"},
        {R"({"type": "VideoClip", "length": 1, "frameRate": 0})", "/clip/frameRate", "above 0"},
        {R"({"type": "VideoClip", "length": 1, "frames": ["render/checker", "../../etc/passwd"]})", "/clip/frames/1",
         "is not a path inside the content folder"},
        {R"({"type": "VideoClip", "length": 1, "frames": ["/etc/passwd"]})", "/clip/frames/0", "is not a path inside"},
        {R"({"type": "VideoClip", "length": 1, "frames": ["render/nope"]})", "/clip/frames/0", "no picture \"render/nope\""},
        {R"({"type": "VideoClip", "length": 1, "frames": ["anim/click"]})", "/clip/frames/0", "no picture"},
    };
    // Each case gets a fresh context. Its file name and the "/clip" prefix passed to LoadInline
    // are what the error has to give back, so the second frame of a clip is reported as
    // /clip/frames/1.
    for (const Case& c : cases) {
        LoadContext ctx;
        ctx.file = "clips.asset.json";
        ctx.registry = &world->registry();
        ctx.assets = &world->assets();
        try {
            world->assets().LoadInline(nlohmann::json::parse(c.json), ctx, "/clip");
            // Reached only when nothing was thrown, which is right just for the case with an empty
            // path; a bad clip that loads fails here.
            EXPECT_STREQ(c.path, "") << c.json << " loaded";
        } catch (const AuthoredDataError& e) {
            EXPECT_EQ(e.file(), "clips.asset.json");
            EXPECT_EQ(e.path(), c.path) << e.what();
            // The path must match exactly, but the message need only contain the given words.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

}  // namespace
