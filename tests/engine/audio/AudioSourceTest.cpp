/*
 * Runs AudioSource components in a test world stepped frame by frame and checks their play state,
 * play head and voice count, together with the events the null device records. The fixture makes
 * clips in code and adopts them into the world's assets, hangs sources on new objects and turns
 * the device's log into short strings. A test changes a source, steps the world past a chosen
 * moment and compares. The last two tests build worlds of their own: one loads a scene from a
 * temporary content folder, the other makes the real sound output fail to open.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSetup.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Time.h"
#include "engine/reflect/Registry.h"
#include "tests/engine/audio/AudioTestSupport.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

// Sources on the null device, on the fixed 1/60 s frame clock.
class AudioSourceTest : public ::testing::Test {
protected:
    // The source is added to an active object before its clip is set, so its own enabling makes no
    // sound and a test decides when the first voice starts.
    AudioSource* MakeSource(const char* name, AudioClip* clip) {
        GameObject* o = GameObject::Create(name);
        auto* s = o->AddComponent<AudioSource>();
        s->clip = clip;
        return s;
    }
    // A constant signal, mono at 8000 samples a second, so the clip lasts exactly the seconds
    // asked for: 0.5 gives 4000 samples.
    AudioClip* Clip(const char* path, double seconds) {
        return audio_test::AdoptClip(world.world(), path, std::vector<float>(static_cast<std::size_t>(seconds * 8000), 0.1f),
                                     1, 8000);
    }
    AudioModule& audio() { return *world->Module<AudioModule>(); }
    std::vector<std::string> Log() {
        // Indexed by the integer value of the event's kind, so the order here has to follow that
        // enum. A kind added in its middle would shift the words, and one past the seventh would
        // read beyond the array.
        static const char* names[] = {"play", "one-shot", "stop", "end", "pause", "unpause", "mixer"};
        std::vector<std::string> out;
        for (const AudioEvent& e : audio().nullDevice()->log())
            out.push_back(std::string(names[static_cast<int>(e.kind)]) + " " + e.clip);
        return out;
    }
    TestWorld world;
};

TEST_F(AudioSourceTest, HeadlessUsesTheNullDevice) {
    // An assertion rather than an expectation, because audio() in the next line dereferences this
    // pointer.
    ASSERT_NE(world->Module<AudioModule>(), nullptr);
    EXPECT_NE(audio().nullDevice(), nullptr);
}

// The start time is taken anew for each scale because the three rounds share one world and its
// clock goes on running between them.
TEST_F(AudioSourceTest, ATwoSecondClipPlaysForTwoSecondsOfUnscaledTimeWhateverTheTimeScale) {
    AudioClip* clip = Clip("audio/two", 2.0);
    for (float scale : {1.0f, 0.0f, 0.25f}) {
        Time::SetTimeScale(scale);
        AudioSource* s = MakeSource("voice", clip);
        s->Play();
        const double start = Time::unscaledTimeAsDouble();
        // 1.9 s and 2.1 s lie six frames either side of the clip's end, so rounding to whole
        // frames cannot decide the result. The 0.02 tolerance is a little more than one frame of
        // 1/60 s.
        world.RunUntil([&] { return Time::unscaledTimeAsDouble() - start >= 1.9; });
        EXPECT_TRUE(s->isPlaying()) << "time scale " << scale;
        EXPECT_NEAR(s->time(), 1.9f, 0.02f) << "time scale " << scale;
        world.RunUntil([&] { return Time::unscaledTimeAsDouble() - start >= 2.1; });
        EXPECT_FALSE(s->isPlaying()) << "time scale " << scale;
        EXPECT_EQ(s->time(), 0.0f);
        // Destruction waits for the end of a frame, so the step is needed to be rid of this source
        // before the next scale is tried.
        Destroy(&s->gameObject());
        world.Step();
    }
}

TEST_F(AudioSourceTest, PlayDelayedWaitsOutTheDelayThenPlaysTheWholeClip) {
    AudioSource* s = MakeSource("late", Clip("audio/one", 1.0));
    s->PlayDelayed(0.5f);
    // A source waiting out its delay already counts as playing, though its head rests at 0 and the
    // device has logged nothing.
    EXPECT_TRUE(s->isPlaying());
    world.StepSeconds(0.4);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(s->time(), 0.0f);
    EXPECT_TRUE(Log().empty());  // not heard yet
    world.StepSeconds(0.6);      // 1.0 s: half a second into the clip
    EXPECT_NEAR(s->time(), 0.5f, 0.02f);
    ASSERT_EQ(Log(), (std::vector<std::string>{"play one"}));
    EXPECT_NEAR(audio().nullDevice()->log()[0].time, 0.5, 0.02);
    // Now at 1.4 s, still short of the end at 0.5 + 1.0 = 1.5 s.
    world.StepSeconds(0.4);
    EXPECT_TRUE(s->isPlaying());
    world.StepSeconds(0.2);  // 1.6 s: past delay + length
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(Log(), (std::vector<std::string>{"play one", "end one"}));
}

TEST_F(AudioSourceTest, PauseHoldsThePlayHeadAndPlayOrUnPauseGoesOn) {
    AudioSource* s = MakeSource("held", Clip("audio/one", 1.0));
    s->Play();
    world.StepSeconds(0.5);
    s->Pause();
    const float held = s->time();
    EXPECT_NEAR(held, 0.5f, 0.02f);
    EXPECT_FALSE(s->isPlaying());
    world.StepSeconds(2.0);
    // Compared exactly, since a paused head may not drift at all, even over two seconds.
    EXPECT_EQ(s->time(), held);
    s->UnPause();
    EXPECT_TRUE(s->isPlaying());
    world.StepSeconds(0.25);
    EXPECT_NEAR(s->time(), held + 0.25f, 0.02f);
    s->Pause();
    s->Play();  // on a paused source: goes on, does not restart
    EXPECT_NEAR(s->time(), held + 0.25f, 0.02f);
    // The head stood at about 0.75 s, so 0.3 s more carries it past the end of the one-second
    // clip.
    world.StepSeconds(0.3);
    EXPECT_FALSE(s->isPlaying());
    // Play on the paused source is logged as "unpause", which shows that it resumed the old voice
    // instead of starting a second one.
    EXPECT_EQ(Log(), (std::vector<std::string>{"play one", "pause one", "unpause one", "pause one", "unpause one",
                                               "end one"}));
}

TEST_F(AudioSourceTest, OneShotsOverlapEachOtherAndTheClipAndStopEndsThemAll) {
    AudioClip* music = Clip("audio/music", 10.0);
    AudioClip* knock = Clip("audio/knock", 0.5);
    AudioSource* s = MakeSource("door", music);
    s->loop = true;
    s->Play();
    s->PlayOneShot(knock, 0.5f);
    world.StepSeconds(0.2);
    s->PlayOneShot(knock);
    // The looping clip and two knocks, each a voice of its own.
    EXPECT_EQ(audio().voiceCount(), 3);
    world.StepSeconds(0.4);  // the first knock ended at 0.5 s
    // At 0.6 s the second knock, begun at 0.2 s, still has 0.1 s to run, so it and the music
    // remain.
    EXPECT_EQ(audio().voiceCount(), 2);
    EXPECT_TRUE(s->isPlaying());
    s->PlayOneShot(knock);
    // Stop takes effect without a step. Three voices are cut here, the music and two knocks, yet
    // the log gains the single entry "stop music".
    s->Stop();
    EXPECT_EQ(audio().voiceCount(), 0);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(Log(), (std::vector<std::string>{"play music", "one-shot knock", "one-shot knock", "end knock",
                                               "one-shot knock", "stop music"}));
    // Entry 1 is the first knock, played with a scale of 0.5.
    EXPECT_FLOAT_EQ(audio().nullDevice()->log()[1].volume, 0.5f);
}

TEST_F(AudioSourceTest, ALoopKeepsPlayingAndItsTimeWraps) {
    AudioSource* s = MakeSource("hum", Clip("audio/one", 1.0));
    s->loop = true;
    s->Play();
    // Two full rounds of the one-second clip and half of a third, so the head reads about 0.5 and
    // not 2.5.
    world.StepSeconds(2.5);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.5f, 0.02f);
}

TEST_F(AudioSourceTest, PlayOnEnableDisableAndDestroyStartAndStopTheSound) {
    AudioClip* clip = Clip("audio/one", 1.0);
    GameObject* o = GameObject::Create("auto");
    // Inactive before the component is added, so that the clip is already set when the source is
    // first enabled and playOnEnable has something to play.
    o->SetActive(false);
    auto* s = o->AddComponent<AudioSource>();
    s->clip = clip;
    o->SetActive(true);  // playOnEnable
    EXPECT_TRUE(s->isPlaying());
    s->SetEnabled(false);
    EXPECT_FALSE(s->isPlaying());
    s->Play();  // refused on a disabled source
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(world.SawLog("refused"));
    s->SetEnabled(true);
    // Gives the source a one-shot voice as well, so the final count of 0 shows that destroying the
    // object ends one-shots too.
    s->PlayOneShot(clip);
    Destroy(o);
    world.Step();
    EXPECT_EQ(audio().voiceCount(), 0);
}

TEST_F(AudioSourceTest, PlayAtPointPlaysOnATemporaryObjectRemovedWhenTheClipEnds) {
    Time::SetTimeScale(0);  // a paused game: the object still goes when the sound does
    AudioSource* s = AudioSource::PlayAtPoint(Clip("audio/boom", 0.5), {3, 4, 0}, 0.8f);
    ASSERT_NE(s, nullptr);
    // The reference turns false once its object is destroyed, whereas a plain pointer could not be
    // tested after that.
    Ref<GameObject> object = &s->gameObject();
    EXPECT_EQ(object->name, "One shot audio");
    EXPECT_EQ(s->spatialBlend, 1.0f);
    EXPECT_TRUE(s->isPlaying());
    // 0.4 s and then 0.6 s in all, one check on either side of the clip's 0.5 s.
    world.StepSeconds(0.4);
    EXPECT_TRUE(object);
    world.StepSeconds(0.2);
    EXPECT_FALSE(object);
}

TEST_F(AudioSourceTest, SourcesAddedAtRunTimeAndKeptAcrossLoadsAreFoundAndCalledByName) {
    AudioSource* kept = MakeSource("music", Clip("audio/one", 1.0));
    KeepAcrossLoads(kept->gameObject());
    GameObject* hidden = GameObject::Create("hidden");
    hidden->AddComponent<AudioSource>();
    hidden->SetActive(false);
    EXPECT_EQ(FindAllIncludingInactive<AudioSource>().size(), 2u);
    // Called through the registry by the method's name, with an empty Variant as the argument.
    ASSERT_TRUE(world->registry().Invoke(*kept, "Play", Variant{}));
    EXPECT_TRUE(kept->isPlaying());
    ASSERT_TRUE(world->registry().Invoke(*kept, "Stop", Variant{}));
    EXPECT_FALSE(kept->isPlaying());
}

TEST_F(AudioSourceTest, SwappingTheClipUnderAPlayingSourceStopsIt) {
    AudioSource* s = MakeSource("swap", Clip("audio/one", 1.0));
    s->Play();
    s->clip = Clip("audio/other", 1.0);
    // No step lies between the assignment and this check, so the source has to notice the new clip
    // when it is asked.
    EXPECT_FALSE(s->isPlaying());
    world.Step();
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(Log(), (std::vector<std::string>{"play one", "stop one", "play other"}));
}

}  // namespace

namespace {

TEST(AuthoredAudioTest, ASceneSourcePlaysOnLoadThroughItsMixerGroupLinkedByPath) {
    // Declared before the world, so the folder outlives it: locals are destroyed in reverse order.
    audio_test::TempContent content;
    content.Write("audio/Game.mixer.json", R"({"groups": [{"name": "Master"}, {"name": "SFX"}],
                                              "exposed": [{"name": "volume", "group": "SFX"}]})");
    content.Write("audio/door.wav", audio_test::WavBytes(audio_test::Tone(1.5), 1, 8000));
    content.Write("scenes/Hall.scene.json", R"({"objects": [
        {"name": "Door", "components": [{"type": "AudioSource", "clip": "@audio/door",
                                         "outputAudioMixerGroup": "@audio/Game/SFX", "volume": 0.5}]}]})");
    TestWorld::Options options;
    options.content = content.root();
    TestWorld world(options);
    world.LoadScene("Hall");
    auto* source = GameObject::Find("Door")->GetComponent<AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->isPlaying());
    ASSERT_NE(source->outputAudioMixerGroup.get(), nullptr);
    EXPECT_EQ(source->outputAudioMixerGroup->groupName(), "SFX");
    // As plain decibels, -80 would be a factor of 10^(-80/20) = 0.0001. The exact 0 expected below
    // means this level counts as silence, and that the source really goes through the SFX group.
    world->assets().Load<AudioMixer>("audio/Game")->SetFloat("volume", -80);
    EXPECT_EQ(world->Module<AudioModule>()->GainsOf(*source).left, 0.0f);
    // Past the 1.5 s tone: a silenced voice still runs its length and ends.
    world.StepSeconds(1.6);
    EXPECT_FALSE(source->isPlaying());
}

TEST(AudioDeviceTest, AMachineWithoutSoundFallsBackToTheNullDeviceWithOneLogLine) {
    // No such driver: SDL cannot open any output, as on a machine without sound.
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    TestWorld::Options options;
    options.withModules = false;
    // The game's types build on the modules' (its state hooks on the animator's).
    options.withGame = false;
    TestWorld world(options);
    // Without the standard modules the test registers the audio types and installs the module
    // itself, with headless off so that a real output is tried. The driver variable must still be
    // set during the install and is removed straight after, so that later tests in this process
    // don't see it.
    RegisterAudioTypes(world->registry());
    InstallAudio(world.world(), /*headless=*/false);
    ::unsetenv("SDL_AUDIODRIVER");
    ASSERT_NE(world->Module<AudioModule>(), nullptr);
    EXPECT_NE(world->Module<AudioModule>()->nullDevice(), nullptr);
    ASSERT_EQ(world.warnings().size(), 1u);
    EXPECT_NE(world.warnings()[0].find("no sound device"), std::string::npos) << world.warnings()[0];
}

}  // namespace
