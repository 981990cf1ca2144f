// The music fader, the shared audio manager and the audio catalogue.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/SceneSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/core/GameData.h"
#include "game/services/AudioData.h"
#include "game/services/AudioManager.h"
#include "game/services/SimplePlayAudioViaCode.h"
#include "game/services/VolumeControl.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using game::GameData;
using game::VolumeControl;
using testing_support::TestWorld;

namespace {

// Coarse frames keep the long clips quick; fades are rates, so the frame size does not matter.
TestWorld::Options CoarseFrames() {
    TestWorld::Options options;
    options.frameTime = 0.05;
    return options;
}

class VolumeControlTest : public ::testing::Test {
protected:
    // A music object playing a silent clip of `seconds` at full volume.
    VolumeControl& Music(float seconds, bool loop) {
        auto clip = AudioClip::FromSamples(std::vector<float>(static_cast<std::size_t>(seconds * 100), 0.0f), 1, 100);
        AudioClip* adopted = static_cast<AudioClip*>(world->assets().Adopt("test/music", std::move(clip)));
        object = GameObject::Create("Music");
        source = object->AddComponent<AudioSource>();
        source->clip = adopted;
        source->Play();
        auto* control = object->AddComponent<VolumeControl>();
        control->audioSource = source;
        control->loop = loop;
        return *control;
    }
    // Steps until the game clock reads `seconds` since the music started.
    void At(double seconds) {
        while (Time::timeAsDouble() - start + 1e-6 < seconds) world.Step();
    }

    TestWorld world{CoarseFrames()};
    double start = 0;
    GameObject* object = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(VolumeControlTest, AFadeStartsAtItsPercentageAndReachesSilenceAtTheClipsEnd) {
    VolumeControl& music = Music(100, false);
    At(79.9);
    EXPECT_FALSE(music.isFading);
    EXPECT_FLOAT_EQ(source->volume, 1);
    At(80.1);
    EXPECT_TRUE(music.isFading);
    At(90);
    EXPECT_NEAR(source->volume, 0.5f, 0.02f);
    At(100.1);
    EXPECT_NEAR(source->volume, 0, 0.01f);
    At(101);
    EXPECT_FALSE(music.isFading);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(VolumeControlTest, ALoopingTrackIsSilentForASecondThenFadesBackInAndFadesAgain) {
    VolumeControl& music = Music(10, true);
    At(10.1);  // faded out over the last 2 s of the clip
    EXPECT_FLOAT_EQ(source->volume, 0);
    EXPECT_FALSE(source->isPlaying());
    At(10.9);
    EXPECT_FALSE(source->isPlaying());
    At(11.6);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->volume, 0.6f, 0.1f);  // back in at fadeSpeed 1 per second
    At(12.3);
    EXPECT_FLOAT_EQ(source->volume, 1);
    EXPECT_FALSE(music.isFading);
    At(19.2);  // past 8 s into the second pass: the next fade has begun
    EXPECT_TRUE(music.isFading);
    EXPECT_LT(source->volume, 1);
}

TEST_F(VolumeControlTest, StopFadeDuringTheFadeInSilencesTheTrackWithinASecondAndAHalfForGood) {
    VolumeControl& music = Music(10, true);
    At(11.5);  // fading back in
    ASSERT_GT(source->volume, 0.2f);
    music.StopFade();
    At(13.1);
    EXPECT_FLOAT_EQ(source->volume, 0);
    EXPECT_TRUE(source->isPlaying());  // silent, not stopped
    At(30);  // past the clip's end: no fade and no restart comes back
    EXPECT_FLOAT_EQ(source->volume, 0);
    EXPECT_TRUE(music.stopFade);
}

TEST_F(VolumeControlTest, AFadeCutShortByDeactivationRestoresTheVolumeAndFadesAgainLater) {
    VolumeControl& music = Music(10, false);
    At(9);
    ASSERT_TRUE(music.isFading);
    ASSERT_LT(source->volume, 0.9f);
    object->SetActive(false);
    EXPECT_FALSE(music.isFading);
    EXPECT_FLOAT_EQ(source->volume, 1);
    object->SetActive(true);
    source->Play();
    const double restart = Time::timeAsDouble() - start;
    At(restart + 8.1);
    EXPECT_TRUE(music.isFading);
}

TEST(AudioManagerTest, ASecondManagerDestroysItselfAndTheFirstStaysAcrossLoads) {
    TestWorld world;
    world->assets().Adopt("resources/GameData", std::make_unique<GameData>());
    GameObject* first = GameObject::Create("Audio Manager");
    auto* manager = first->AddComponent<game::AudioManager>();
    EXPECT_EQ(game::AudioManager::GetInstance(), manager);
    world.LoadFixtureScene("services-popups");  // a later scene brings its own
    GameObject* second = GameObject::Create("Audio Manager");
    Ref<GameObject> secondRef = second;
    second->AddComponent<game::AudioManager>();
    world.Step();
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(game::AudioManager::GetInstance(), manager);
    EXPECT_TRUE(first->scene()->isKeptScene);
}

// The catalogue of the game's content: every entry authored, the two groups
// in mixers that expose "volume".
TEST(AudioDataTest, TheAuthoredCatalogueHasEveryClipAndBothMixerGroups) {
    TestWorld world(TestWorld::ShippedContent());
    auto* data = world->assets().Load<game::AudioData>("resources/AudioData");
    ASSERT_TRUE(data->bgmMixer);
    ASSERT_TRUE(data->sfxMixer);
    float db = 1;
    EXPECT_TRUE(data->bgmMixer->audioMixer().GetFloat("volume", db));
    EXPECT_TRUE(data->sfxMixer->audioMixer().GetFloat("volume", db));
    EXPECT_NE(&data->bgmMixer->audioMixer(), &data->sfxMixer->audioMixer());
    for (const FieldInfo& field : data->type()->fields) {
        if (field.valueType != typeid(AssetRef<AudioClip>)) continue;
        SCOPED_TRACE(field.name);
        SaveContext ctx;
        ctx.registry = &world->registry();
        ctx.assetPath = [](const Object&) { return std::string("@x"); };
        EXPECT_FALSE(field.write(data, ctx).is_null());
    }

    // Reached through the game state, as the door sound takes its clip and group.
    EXPECT_EQ(game::AudioData::Catalogue(), data);
    auto* door = GameObject::Create("Gate")->AddComponent<game::SimplePlayAudioViaCode>();
    AudioSource& sfx = *door->sfx;
    EXPECT_EQ(sfx.clip.get(), data->garageDoorSFX.get());
    EXPECT_EQ(sfx.outputAudioMixerGroup.get(), data->sfxMixer.get());
    EXPECT_FALSE(sfx.playOnEnable);
    EXPECT_FALSE(sfx.isPlaying());
    door->PlayDoorSound();
    EXPECT_TRUE(sfx.loop);
    EXPECT_TRUE(sfx.isPlaying());
    door->StopDoorSound();
    EXPECT_FALSE(sfx.isPlaying());
}

}  // namespace
