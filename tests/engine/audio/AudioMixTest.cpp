/*
 * Renders audio offline through the engine's audio module and compares samples and gains with
 * hand-computed numbers. Source places a clip on a new object without starting it, and Render asks
 * the module for interleaved stereo frames. Some tests look at the mixed samples, others ask for
 * the left and right gain of a single source, which separates it from the sum. The last test
 * builds worlds of its own, because the errors it expects come up while the standard modules are
 * being installed.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/LoadContext.h"
#include "tests/engine/audio/AudioTestSupport.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

// Offline renders through the engine's own mixer at 48 kHz.
class AudioMixTest : public ::testing::Test {
protected:
    AudioSource* Source(const char* name, AudioClip* clip, Vector3 at = {}) {
        GameObject* o = GameObject::Create(name);
        o->transform().SetPosition(at);
        auto* s = o->AddComponent<AudioSource>();
        s->clip = clip;
        return s;
    }
    // Returns two floats per frame, left then right, so frame i starts at index 2 × i.
    std::vector<float> Render(int frames) {
        std::vector<float> out(static_cast<std::size_t>(frames) * 2, 99.0f);  // must be overwritten
        world->Module<AudioModule>()->Mix(out.data(), frames);
        return out;
    }
    // Loads by path at each call but has to reach the same mixer, since a value set through one
    // call is expected to affect later renders.
    AudioMixer& mixer() { return *world->assets().Load<AudioMixer>("audio/TestMixer"); }
    TestWorld world;
};

TEST_F(AudioMixTest, TwoSourcesSumToTheExpectedSamples) {
    // A mono ramp and a stereo pair of constants, at the output rate so no
    // resampling is involved.
    std::vector<float> ramp{0.1f, 0.2f, 0.3f, 0.4f};
    AudioClip* a = audio_test::AdoptClip(world.world(), "audio/ramp", ramp, 1);
    AudioClip* b = audio_test::AdoptClip(world.world(), "audio/pair", {0.5f, -0.25f, 0.5f, -0.25f}, 2);
    AudioSource* left = Source("a", a);
    left->volume = 0.5f;
    // Volume 0.5 with this pan gives gains of 0.5 left and 0.25 right.
    left->panStereo = -0.5f;  // right side at half
    AudioSource* right = Source("b", b);
    left->Play();
    right->Play();
    std::vector<float> out = Render(6);
    // Frame 0 is 0.05 + 0.5 = 0.55 on the left and 0.025 - 0.25 = -0.225 on the right. The pair
    // has two frames and the ramp four, so the last two of the six are silent.
    const std::vector<float> expected{
        0.1f * 0.5f + 0.5f, 0.1f * 0.25f - 0.25f,  // frame 0
        0.2f * 0.5f + 0.5f, 0.2f * 0.25f - 0.25f,  // frame 1: b ends after it
        0.3f * 0.5f, 0.3f * 0.25f,
        0.4f * 0.5f, 0.4f * 0.25f,
        0, 0, 0, 0,  // both ended
    };
    ASSERT_EQ(out.size(), expected.size());
    for (std::size_t i = 0; i < out.size(); ++i) EXPECT_NEAR(out[i], expected[i], 1e-6f) << "sample " << i;
    // No world step has run since Play, so mixing past the end of the clip is what ends playback.
    EXPECT_FALSE(left->isPlaying());
    EXPECT_FALSE(right->isPlaying());
}

TEST_F(AudioMixTest, PitchResamplesByLinearInterpolationAndLoopsWrap) {
    AudioClip* ramp = audio_test::AdoptClip(world.world(), "audio/ramp", {0.0f, 0.4f, 0.8f, 0.4f}, 1);
    struct Case {
        float pitch;
        bool loop;
        std::vector<float> left;  // left channel of 6 frames
    };
    // The play head moves by the pitch per output frame. At 0.5 it is at 0, 0.5, 1 and so on, and
    // 0.5 lies midway between 0.0 and 0.4, giving 0.2. At 2.0 without a loop, the third head is at
    // 4, past the last sample.
    const Case cases[] = {
        {0.5f, false, {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 0.6f}},
        {2.0f, false, {0.0f, 0.8f, 0, 0, 0, 0}},
        {2.0f, true, {0.0f, 0.8f, 0.0f, 0.8f, 0.0f, 0.8f}},
        {1.5f, true, {0.0f, 0.6f, 0.4f, 0.2f, 0.8f, 0.2f}},  // heads 0, 1.5, 3, 0.5, 2, 3.5 (between the last and first frame)
        {0.0f, false, {0, 0, 0, 0, 0, 0}},                    // a held head repeats frame 0
    };
    for (const Case& c : cases) {
        AudioSource* s = Source("pitched", ramp);
        s->pitch = c.pitch;
        s->loop = c.loop;
        s->Play();
        std::vector<float> out = Render(6);
        for (int i = 0; i < 6; ++i) EXPECT_NEAR(out[2 * i], c.left[i], 1e-6f) << "pitch " << c.pitch << " frame " << i;
        // Removes the source before the next case; a looping one would otherwise still be sounding
        // in the next render.
        Destroy(&s->gameObject());
        world.Step();
    }
}

TEST_F(AudioMixTest, MixerGroupsScaleTheirSourcesAndMinus80DecibelsSilences) {
    // A constant clip of 1.0 makes an output sample equal to the sum of the gains applied.
    AudioClip* one = audio_test::AdoptClip(world.world(), "audio/one", std::vector<float>(4800, 1.0f), 1);
    AudioSource* music = Source("music", one);
    music->outputAudioMixerGroup = mixer().FindGroup("Music");
    AudioSource* sfx = Source("sfx", one);
    // Fetches a group by its path below the mixer, where the line for the music uses a lookup by
    // name.
    sfx->outputAudioMixerGroup = world->assets().Load<AudioMixerGroup>("audio/TestMixer/SFX");
    music->loop = sfx->loop = true;
    music->Play();
    sfx->Play();
    struct Case {
        const char* param;
        float decibels;
        float musicGain, sfxGain;
    };
    // Decibels become a gain of 10^(dB/20), except that -80 and below are full silence. 20 ×
    // ln(0.5) is -13.86 dB, a gain of about 0.203. The cases share one mixer and run in order, so
    // a parameter keeps its value until a later case sets it.
    const Case cases[] = {
        {"volume", 0, 1, 0.5f},
        {"volume", 20 * std::log(0.5f), 0.5f * 0.5f * 0.8112f, 0.5f},  // the settings slider's curve: -13.86 dB
        {"volume", -80, 0, 0.5f},
        {"volume", -200, 0, 0.5f},
        {"volume", -INFINITY, 0, 0.5f},  // a slider at zero: 20·ln(0)
        {"master", -80, 0, 0},
        {"master", 0, 0, 0.5f},  // "volume" still at silence from above
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(mixer().SetFloat(c.param, c.decibels));
        std::vector<float> out = Render(2);
        // Taken for the music alone, since the sample below holds both sources and could hide
        // errors that cancel out.
        const float musicOnly = world->Module<AudioModule>()->GainsOf(*music).left;
        EXPECT_NEAR(musicOnly, c.musicGain, 2e-3f) << c.param << " " << c.decibels;
        EXPECT_NEAR(out[0], c.musicGain + c.sfxGain, 2e-3f) << c.param << " " << c.decibels;
    }
    // Starts from a value the mixer does not hold, so the check below proves that GetFloat wrote
    // to it.
    float db = 1;
    EXPECT_TRUE(mixer().GetFloat("volume", db));
    // The last value set was minus infinity, and it reads back as the lower limit of -80.
    EXPECT_EQ(db, -80.0f);
    EXPECT_FALSE(mixer().SetFloat("nonesuch", 0));
    EXPECT_TRUE(mixer().ClearFloat("volume"));
    // Clearing drops the override, and the music returns to full gain.
    EXPECT_NEAR(world->Module<AudioModule>()->GainsOf(*music).left, 1.0f, 1e-6f);
    const auto& log = world->Module<AudioModule>()->nullDevice()->log();
    EXPECT_EQ(log.back().kind, AudioEventKind::MixerVolume);
    EXPECT_EQ(log.back().object, "TestMixer");
    // The last successful SetFloat was on "master", so a final entry for "volume" comes from
    // ClearFloat. The event's clip field carries the parameter name here.
    EXPECT_EQ(log.back().clip, "volume");
}

TEST_F(AudioMixTest, TheListenerOnTheMainCameraHearsPositionalSources) {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->tag = "MainCamera";
    camera->transform().SetPosition({0, 0, -10});  // its depth does not count as distance
    camera->AddComponent<AudioListener>();
    AudioClip* one = audio_test::AdoptClip(world.world(), "audio/one", {1.0f}, 1);
    struct Case {
        Vector3 at;
        float blend;
        float left, right;
    };
    // With minDistance 1 and maxDistance 10, the gain is 1 divided by the distance held between
    // those two: 4 away gives 0.25, and 30 away counts as 10, giving 0.1. Blend mixes this with a
    // plain gain of 1, so half of it at 4 away is (1 + 0.25) / 2 = 0.625. A pan of -0.5 then
    // halves the right side to 0.3125.
    const Case cases[] = {
        {{0.5f, 0, 0}, 1, 0.5f, 1},       // inside minDistance: full volume, turning right gradually
        {{0, 2, 0}, 1, 0.5f, 0.5f},       // straight above at 2 × minDistance: half, centred
        {{-4, 0, 0}, 1, 0.25f, 0},        // to the left: the right side fades out
        {{30, 0, 0}, 1, 0, 0.1f},         // past maxDistance: held at min/max
        {{-4, 0, 0}, 0.5f, 0.625f, 0.3125f},  // half positional: gain 0.625, pan -0.5
        {{-4, 0, 0}, 0, 1, 1},            // plain stereo
    };
    for (const Case& c : cases) {
        AudioSource* s = Source("placed", one, c.at);
        s->spatialBlend = c.blend;
        s->minDistance = 1;
        s->maxDistance = 10;
        // The gains are asked for without playing the source, so they come from its settings and
        // position alone.
        StereoGain g = world->Module<AudioModule>()->GainsOf(*s);
        EXPECT_NEAR(g.left, c.left, 1e-5f) << c.at.x << "," << c.at.y << " blend " << c.blend;
        EXPECT_NEAR(g.right, c.right, 1e-5f) << c.at.x << "," << c.at.y << " blend " << c.blend;
        Destroy(&s->gameObject());
        world.Step();
    }
}

TEST_F(AudioMixTest, MalformedMixerFilesFailTheirLoadWithTheFileAndPath) {
    struct Case {
        const char* text;
        const char* path;
    };
    // A parent has to be listed before its child: A names B, which follows it, and fails at
    // /groups/1/parent. A group naming itself fails in the same way.
    const Case cases[] = {
        {R"({"groups": []})", "/groups"},
        {R"({"groups": [{"name": "Master"}], "bus": 1})", "/bus"},
        {R"({"groups": [{"name": "Master", "parent": "Master"}]})", "/groups/0/parent"},
        {R"({"groups": [{"name": "Master"}, {"name": "A", "parent": "B"}, {"name": "B"}]})", "/groups/1/parent"},
        {R"({"groups": [{"name": "Master"}, {"name": "Master"}]})", "/groups/1/name"},
        {R"({"groups": [{"name": "Master", "volume": "loud"}]})", "/groups/0/volume"},
        {R"({"groups": [{"name": "Master"}], "exposed": [{"name": "v", "group": "Music"}]})", "/exposed/0/group"},
    };
    for (const Case& c : cases) {
        audio_test::TempContent content;
        content.Write("audio/Bad.mixer.json", c.text);
        engine::WorldOptions options;
        options.contentRoot = content.root();
        // Built outside the try block, so an error thrown here would not count as the expected
        // one.
        engine::World bad(options);
        try {
            // Nothing asks for the mixer by name; installing the modules is what reads the file
            // and raises its error.
            engine::InstallStandardModules(bad, {});
            ADD_FAILURE() << c.text << " loaded";
        } catch (const AuthoredDataError& e) {
            EXPECT_EQ(e.file(), "audio/Bad.mixer.json") << c.text;
            EXPECT_EQ(e.path(), c.path) << c.text << ": " << e.what();
        }
    }
}

}  // namespace
