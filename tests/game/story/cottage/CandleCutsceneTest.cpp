// The cageman's appearance and the candle cutscene, on one step flag.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "game/core/GameData.h"
#include "game/player/CameraController.h"
#include "game/player/InteractionController.h"
#include "game/player/PlayerController.h"
#include "game/services/AudioData.h"
#include "game/story/cottage/CandleOffCutScene.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

// Builds a small scene by hand around one CandleOffCutScene and drives its two entry points:
// DoAction brings the cageman out, PlayCutScene runs the candles under the cinematic camera.
// CandleWorld wires the objects, and the tests then step the clock and read the state left on
// them. Both entry points depend on the same entry in GameData's steps, which the cutscene sets at
// its end, so calls made after that are tested too.
constexpr int kFlag = 21;

struct CandleWorld : TestWorld {
    // The game data is reset and the flag written before the script object exists, so flagSet =
    // true stands for a load after the moment has passed.
    explicit CandleWorld(double frameTime, bool flagSet = false) : TestWorld(ShippedContent(frameTime)) {
        data = game::GameData::GetInstance();
        data->ResetGameData();
        data->steps[kFlag] = flagSet;
        hero = Spawn("Hero", {1, 0, 0})->GetComponent<game::PlayerController>();
        GameObject* main = GameObject::Create("Main Camera");
        main->tag = "MainCamera";
        main->AddComponent<Camera>();
        follow = main->AddComponent<game::CameraController>();
        GameObject* cine = GameObject::Create("Cinematic Camera");
        cinematic = cine->AddComponent<Camera>();
        cine->transform().SetPosition({0, 0, -10});
        cine->SetActive(false);
        GameObject* trigger = GameObject::Create("Candle Zone");
        zone = trigger->AddComponent<game::InteractionController>();
        GameObject* headButtZone = GameObject::Create("Head-Butt Zone");
        headButt = headButtZone->AddComponent<game::InteractionController>();
        headButtZone->SetActive(false);
        cagemanObject = GameObject::Create("Cageman");
        cagemanObject->SetActive(false);
        GameObject* out = GameObject::Create("Cageman Out");
        out->transform().SetPosition({7, 0.5f, 0});
        out->transform().SetLocalScale({-1, 1, 1});
        GameObject* music = GameObject::Create("Music");
        bgm = music->AddComponent<AudioSource>();

        GameObject* holder = GameObject::Create("Candles Out");
        // The holder stays inactive until the fields are filled in, so the script wakes with its
        // pointers and step index in place.
        holder->SetActive(false);
        script = holder->AddComponent<game::CandleOffCutScene>();
        script->stepIndex = kFlag;
        script->cageman = cagemanObject;
        script->cagemanStartingPoint = &out->transform();
        script->candleCutSceneTrigger = zone;
        script->cagemanHeadButtFinish = headButt;
        script->cinematicCam = cinematic;
        // The x of 1 is the hero's own, where the camera must come to rest after the last candle.
        script->pos = {1, game::CandleOffCutScene::kCameraY, -10};
        script->CameraMovementSpeed = 0.9f;  // each candle goes out a second into its pan
        for (int i = 0; i < 3; ++i) {
            GameObject* candle = GameObject::Create("Candle " + std::to_string(i + 1));
            candle->transform().SetPosition({candleX[static_cast<std::size_t>(i)], 0, 0});
            candles[static_cast<std::size_t>(i)] = candle;
            GameObject* light = GameObject::Create("Light " + std::to_string(i + 1));
            lights[static_cast<std::size_t>(i)] = light->AddComponent<Light2D>();
        }
        script->candle1 = &candles[0]->transform();
        script->candle2 = &candles[1]->transform();
        script->candle3 = &candles[2]->transform();
        script->candleLight1 = &lights[0]->gameObject();
        script->candleLight2 = &lights[1]->gameObject();
        script->candleLight3 = &lights[2]->gameObject();
        script->bgm = bgm;
        script->clip = game::AudioData::Catalogue()->cottageMusic;
        holder->SetActive(true);
        Step();
    }

    game::GameData* data = nullptr;
    game::PlayerController* hero = nullptr;
    game::CameraController* follow = nullptr;
    Camera* cinematic = nullptr;
    game::InteractionController* zone = nullptr;
    game::InteractionController* headButt = nullptr;
    GameObject* cagemanObject = nullptr;
    AudioSource* bgm = nullptr;
    game::CandleOffCutScene* script = nullptr;
    const std::array<float, 3> candleX{3, 6, 9};
    std::array<GameObject*, 3> candles{};
    std::array<Light2D*, 3> lights{};
};

TEST(CandleCutscene, CandlesGoOutASecondApartWhileThePanLandsOnEachAtAnyFrameRate) {
    struct Rate {
        const char* name;
        double frame;
        bool hitch;  // one frame of 100 ms in the pan to candle 2
    };
    const Rate rates[] = {{"1/20 s", 1.0 / 20, true}, {"1/60 s", 1.0 / 60, true}, {"1/144 s", 1.0 / 144, true},
                          {"1/60 s steady", 1.0 / 60, false}};
    for (const Rate& rate : rates) {
        SCOPED_TRACE(rate.name);
        CandleWorld w(rate.frame);
        w.hero->FlipPlayerFace();  // facing left: he is turned right in place
        ASSERT_FALSE(w.hero->IsRightFace);
        w.script->PlayCutScene();
        // The clock is read after the call and before the first step, so At() counts from the
        // moment the cutscene was asked for.
        const double start = Time::timeAsDouble();
        const auto At = [&] { return Time::timeAsDouble() - start; };
        w.Step();
        EXPECT_TRUE(w.data->isOnCanvas);
        EXPECT_TRUE(w.hero->IsRightFace);
        EXPECT_FLOAT_EQ(w.hero->transform().position().x, 1);
        EXPECT_FALSE(w.hero->enabled());

        // Candle 3, then 2, then 1 go out at 2, 4 and 6 s; the camera stands
        // on each candle when its light goes out.
        std::array<double, 3> outAt{-1, -1, -1};
        std::array<float, 3> cameraXWhenOut{};
        bool hitched = !rate.hitch;
        // The script's own flag ends the loop. The 12 s limit stops a run that never sets it, and
        // such a run then fails the 9 s check below.
        while (At() < 12 && !w.data->steps[kFlag]) {
            // At 3.2 s candle 3 is out and candle 2, due at 4 s, is not, so the long frame falls
            // between them. A steady rate starts with hitched already true and skips this branch.
            if (!hitched && At() > 3.2) {
                w->Step(0.1);
                hitched = true;
            } else {
                w.Step();
            }
            // outAt stays at -1 until the candle is first seen inactive, so later frames do not
            // overwrite the time, and a candle that never goes out fails the checks. The camera is
            // read in that same frame, before it can move on.
            for (std::size_t i = 0; i < 3; ++i)
                if (outAt[i] < 0 && !w.candles[i]->activeSelf()) {
                    outAt[i] = At();
                    cameraXWhenOut[i] = w.cinematic->transform().position().x;
                    EXPECT_FALSE(w.lights[i]->enabled());
                }
        }
        // Two frames of tolerance and a little for rounding: at 1/20 s this is 0.1 s, so candle 3
        // may go out from 1.9 to 2.1 s; at 1/144 s it is about 0.014 s.
        const double slack = 2 * rate.frame + 1e-6;
        EXPECT_NEAR(outAt[2], 2, slack);
        // Only this candle gets the extra 0.1 s, because the long frame lies in its wait. Candle 1
        // is back to the plain tolerance, so the delay must not carry over to it.
        EXPECT_NEAR(outAt[1], 4, slack + (rate.hitch ? 0.1 : 0));
        EXPECT_NEAR(outAt[0], 6, slack);
        // Only float rounding is allowed here, so a pan that stopped a step short of the candle,
        // or overshot it in the long frame, would fail.
        for (std::size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(cameraXWhenOut[i], w.candleX[i]) << i;
        EXPECT_NEAR(At(), 9, slack + 0.1);
        EXPECT_FLOAT_EQ(w.cinematic->transform().position().x, 1);  // back over the hero
        EXPECT_FLOAT_EQ(w.cinematic->transform().position().y, game::CandleOffCutScene::kCameraY);
        EXPECT_FALSE(w.cinematic->gameObject().activeSelf());
        EXPECT_TRUE(w.follow->gameObject().activeSelf());
        EXPECT_FALSE(w.data->isOnCanvas);
        EXPECT_TRUE(w.hero->enabled());
        EXPECT_TRUE(w.hero->IsRightFace);
    }
}

TEST(CandleCutscene, TheCagemanComesOutWithHisMusicUntilTheFlagAfterWhichNeitherMomentPlays) {
    CandleWorld w(1.0 / 60);
    w.script->DoAction();
    EXPECT_TRUE(w.cagemanObject->activeSelf());
    EXPECT_EQ(w.cagemanObject->transform().position(), (Vector3{7, 0.5f, 0}));
    EXPECT_EQ(w.cagemanObject->transform().localScale(), (Vector3{-1, 1, 1}));
    EXPECT_TRUE(w.headButt->gameObject().activeSelf());
    EXPECT_EQ(w.bgm->clip.get(), game::AudioData::Catalogue()->cottageMusic.get());
    EXPECT_TRUE(w.bgm->isPlaying());

    // The first pass sets the flag after the script has started, so the script must look at it
    // when called; the second has it in place before the script wakes.
    for (bool reload : {false, true}) {
        SCOPED_TRACE(reload ? "loaded with the flag" : "flag set in this scene");
        CandleWorld after(1.0 / 60, reload);
        after.data->steps[kFlag] = true;
        // Loaded with the flag, the zone that runs the appearance is gone.
        EXPECT_EQ(after.zone->gameObject().activeSelf(), !reload);
        after.script->DoAction();
        after.script->PlayCutScene();
        // A cutscene that did start would have isOnCanvas set by now: the first test finds it set
        // after one step, and the sequence lasts about 9 s.
        after.StepSeconds(1.5);
        EXPECT_FALSE(after.cagemanObject->activeSelf());
        EXPECT_FALSE(after.headButt->gameObject().activeSelf());
        EXPECT_FALSE(after.data->isOnCanvas);
        EXPECT_FALSE(after.cinematic->gameObject().activeSelf());
        EXPECT_TRUE(after.candles[2]->activeSelf());
    }
}

}  // namespace
