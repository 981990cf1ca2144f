// The faders and the letterbox as the game's content builds them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/core/GameData.h"
#include "game/core/GameEventManager.h"
#include "game/services/FadeInOutController.h"
#include "game/services/FadingSystemSimple.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using game::GameData;
using game::GameEventManager;
using testing_support::TestWorld;

namespace {

// Instantiates the shipped fader and letterbox prefabs, drives them by direct calls or by bus
// events, and reads the result from animator flags, image alpha and the order of events heard.
// Timings are checked on both sides of a moment, so a fade that ends early fails as surely as one
// that ends late. The recorder appends to one shared list, so when a test calls it decides which
// events count: before creation to catch the start-up events, after the first fade to leave them
// out.
class FaderTest : public ::testing::Test {
protected:
    GameObject* Make(const char* prefab) { return Instantiate(*world->assets().Load<Prefab>(prefab)); }
    // Notes the bus events the scene fader raises, in order.
    void Record() {
        // The handlers capture the fixture and write into its list, so they may be raised only
        // while the fixture is alive.
        GameEventManager::IsOnCanvasEvent().Subscribe([this] { heard.push_back("on canvas"); });
        GameEventManager::IsOffCanvasEvent().Subscribe([this] { heard.push_back("off canvas"); });
        GameEventManager::OnCommonCanvasEnableEvent().Subscribe([this] { heard.push_back("hud on"); });
        GameEventManager::OnFadeOutFinishedEvent().Subscribe([this] { heard.push_back("fade out finished"); });
    }
    static Image& FadeImage(GameObject& fader) { return *fader.transform().Find("Fade Image")->gameObject().GetComponent<Image>(); }

    TestWorld world{TestWorld::ShippedContent()};
    std::vector<std::string> heard;
};

TEST_F(FaderTest, FadeOutFadeInTimeline) {
    GameObject* fader = Make("prefabs/Fade-In-Out-InScene");
    auto* fading = fader->GetComponent<game::FadingSystemSimple>();
    auto* animator = fader->GetComponent<Animator>();
    Image& image = FadeImage(*fader);
    EXPECT_EQ(fading->fading.get(), fader);
    // The authored fade lasts one second; 1.5 s leaves it finished before the test starts its own.
    world.StepSeconds(1.5);  // the scene starts with the fader fading in
    EXPECT_FLOAT_EQ(image.color.a, 0);
    EXPECT_FALSE(image.raycastTarget);

    fading->FadeOutFadeIn(2);
    EXPECT_TRUE(animator->GetBool("out"));
    EXPECT_FALSE(animator->GetBool("in"));
    EXPECT_TRUE(image.raycastTarget);  // taps are blocked while faded
    EXPECT_FLOAT_EQ(animator->GetFloat("outSpeed"), 1);
    world.StepSeconds(1.1);
    EXPECT_FLOAT_EQ(image.color.a, 1);
    // 1.1 s was 66 frames at 60 a second, and 2 s is 120, so 53 more frames stop at frame 119, one
    // short of the turn. The next single step must flip both flags.
    world.Step(119 - 66);  // just before 2 s
    EXPECT_FALSE(animator->GetBool("in"));
    EXPECT_TRUE(image.raycastTarget);
    world.Step();  // 2 s
    EXPECT_TRUE(animator->GetBool("in"));
    EXPECT_FALSE(animator->GetBool("out"));
    EXPECT_FALSE(image.raycastTarget);
    world.StepSeconds(1.1);
    EXPECT_FLOAT_EQ(image.color.a, 0);
}

TEST_F(FaderTest, AFadeInAtSpeedZeroHoldsTheScreenDark) {
    GameObject* fader = Make("prefabs/Fade-In-Out-InScene");
    auto* fading = fader->GetComponent<game::FadingSystemSimple>();
    fading->FadeOut();
    world.StepSeconds(1.2);
    fading->FadeInTimedWithSpeed(0, 1);
    world.StepSeconds(3);
    // Speed 0 freezes the fade at its first, fully dark frame, so however long the wait, the alpha
    // stays 1.
    EXPECT_FLOAT_EQ(FadeImage(*fader).color.a, 1);
    fading->FadeInTimedWithSpeed(2, 1);  // twice the authored speed: half a second
    world.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(FadeImage(*fader).color.a, 0);
}

TEST_F(FaderTest, TheSceneFaderFadesInWhenCreatedAndLeavesTheModalStateToAnArrivingElevator) {
    struct Case {
        bool elevatorArriving;
        std::vector<std::string> heard;
        bool modalAfter;
    };
    const Case cases[] = {
        {false, {"off canvas", "hud on"}, false},
        {true, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.elevatorArriving ? "elevator arriving" : "plain start");
        TestWorld local{TestWorld::ShippedContent()};
        heard.clear();
        GameData& data = *GameData::GetInstance();
        data.elevator.hasElevatorLoadLevel = c.elevatorArriving;
        // Starting from true makes both outcomes visible: a plain start must clear it, while an
        // arriving elevator must leave it alone.
        data.isOnCanvas = true;  // as the last scene left it
        // Subscribed before the prefab is created, because the fader raises its events while being
        // instantiated; the check below runs without a step between.
        Record();
        GameObject* fader = Instantiate(*local->assets().Load<Prefab>("prefabs/SceneFader"));
        EXPECT_EQ(heard, c.heard);
        EXPECT_EQ(data.isOnCanvas, c.modalAfter);
        Image& image = FadeImage(*fader);
        local.Step();
        EXPECT_TRUE(image.gameObject().activeSelf());
        // One frame into a one-second fade the alpha is still about 0.98, so the scene does not
        // flash up before the fade.
        EXPECT_GT(image.color.a, 0.9f);
        local.StepSeconds(1.1);
        // Faded in either way; the faded-in image no longer lies over the scene.
        EXPECT_FALSE(image.gameObject().activeSelf());
        // Listens once in both cases: the elevator case skips the start-up events, not the
        // subscription.
        EXPECT_EQ(fader->GetComponent<game::FadeInOutController>()->eventSubsCounter, 1);
    }
}

TEST_F(FaderTest, TheSceneFaderFadesOutOnTheBusAndReportsTheEndOnce) {
    GameObject* fader = Make("prefabs/SceneFader");
    world.StepSeconds(1.2);
    // Recording starts after the opening fade, so its "off canvas" and "hud on" stay out of the
    // list.
    Record();
    GameEventManager::OnFadeOut();
    EXPECT_EQ(heard, (std::vector<std::string>{"on canvas"}));
    EXPECT_TRUE(GameData::GetInstance()->isOnCanvas);
    // The end is due at 1 s: nothing new at 0.9 s, the report by 1.1 s.
    world.StepSeconds(0.9);
    EXPECT_EQ(heard.size(), 1u);
    world.StepSeconds(0.2);
    EXPECT_EQ(heard, (std::vector<std::string>{"on canvas", "fade out finished"}));
    EXPECT_FLOAT_EQ(FadeImage(*fader).color.a, 1);
    // Two more seconds in the dark would expose a report repeated on each frame or animation loop.
    world.StepSeconds(2);
    EXPECT_EQ(heard.size(), 2u);

    // A disabled fader does not listen; enabled again, it does.
    auto* controller = fader->GetComponent<game::FadeInOutController>();
    controller->SetEnabled(false);
    EXPECT_EQ(controller->eventSubsCounter, 0);
    GameEventManager::OnFadeIn();
    // A fader still subscribed would have added "hud on" here and made the size 3.
    EXPECT_EQ(heard.size(), 2u);
    controller->SetEnabled(true);
    GameEventManager::OnFadeIn();
    EXPECT_EQ(heard.back(), "hud on");
}

TEST_F(FaderTest, TheLetterBoxFollowsTheCinematicEvents) {
    GameObject* box = Instantiate(*world->assets().Load<Prefab>("resources/LetterBox"));
    auto* animator = box->GetComponent<Animator>();
    Transform& top = *box->transform().Find("Top");
    GameEventManager::OnCinematicOn();
    EXPECT_TRUE(animator->GetBool("Cinematic_On"));
    world.StepSeconds(0.7);
    // The bar opens and closes by its vertical scale: 1 is fully shown, 0 is gone.
    EXPECT_FLOAT_EQ(top.localScale().y, 1);
    GameEventManager::OnCinematicOff();
    EXPECT_FALSE(animator->GetBool("Cinematic_On"));
    world.StepSeconds(0.7);
    EXPECT_FLOAT_EQ(top.localScale().y, 0);

    Destroy(box);
    // Destruction takes effect during the step, and the listener goes with it; raising the event
    // before that could still reach the box.
    world.Step();
    GameEventManager::OnCinematicOn();  // no listener left behind
    EXPECT_EQ(GameEventManager::OnCinematicOnEvent().count(), 0u);
}

}  // namespace
