// The cottage's opening on the fixed clock: the dark opening, the tap that
// wakes the hero, the wake-up dialogue and the closing part.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "tests/game/story/cottage/CottageTestWorld.h"

using namespace engine;
using cottage_test::CottageWorld;

namespace {

const Vector3 kCameraStart{-2, 1, -10};
const Vector3 kCameraNearBed{-8, 1, -10};
const Vector3 kAfterOpening{-6, 0, 0};
constexpr float kSizeStart = 4.5f;

Vector2 ScreenMiddle() { return {640, 360}; }

TEST(CottageOpening, TheDarkOpeningHoldsTheGameAndShowsItsCaptionsInTurn) {
    CottageWorld w;
    w.Step(2);
    EXPECT_TRUE(w.data->isOnCanvas);
    EXPECT_FALSE(w.follow->enabled());
    EXPECT_EQ(w.camera->transform().position(), kCameraStart);
    GameObject& first = CottageWorld::Object("Main Canvas", "Opening Caption 1");
    GameObject& second = CottageWorld::Object("Main Canvas", "Opening Caption 2");
    w.StepSeconds(5.8);  // 1 s, then 5 s
    EXPECT_FALSE(first.activeSelf());
    w.StepSeconds(0.4);
    EXPECT_TRUE(first.activeSelf());
    EXPECT_FALSE(second.activeSelf());
    w.StepSeconds(6.1);
    EXPECT_TRUE(second.activeSelf());
    // The two sounds fade (2 s at 0.5 a second), 2 s more, and the captions go.
    w.StepSeconds(5.5);
    EXPECT_TRUE(second.activeSelf());
    w.StepSeconds(0.4);
    EXPECT_FALSE(first.activeSelf());
    EXPECT_FALSE(second.activeSelf());
    EXPECT_FALSE(w.opening->canTouch);
}

TEST(CottageOpening, ATapBeforeTheEndDoesNothingAndTheNextWakesHimIntoTheClosing) {
    CottageWorld w;
    // Half way through the last zoom, well before the end.
    w.StepSeconds(70);
    ASSERT_FALSE(w.opening->canTouch);
    w.TapAt(ScreenMiddle());
    w.Step();
    EXPECT_FALSE(w.opening->zedidWakeUpTouch);
    ASSERT_TRUE(w.RunOpening());
    EXPECT_TRUE(w.Pose("ZedidWakeUp"));
    EXPECT_FALSE(w.Pose("ZedidWakeUp2"));
    EXPECT_FALSE(w.hero->enabled());

    w.TapAt(ScreenMiddle());
    w.Step();
    EXPECT_TRUE(w.opening->zedidWakeUpTouch);
    EXPECT_FALSE(w.opening->canTouch);
    EXPECT_TRUE(w.Pose("ZedidWakeUp2"));
    EXPECT_FALSE(w.Pose("ZedidWakeUp"));
    game::DialogueInteractionController& panel = w.Panel("Wake-Up Dialogue Panel");
    w.StepSeconds(5.9);
    EXPECT_FALSE(panel.gameObject().activeSelf());
    w.StepSeconds(0.2);
    ASSERT_TRUE(panel.gameObject().activeSelf());

    ASSERT_TRUE(w.ReadThrough(panel));
    // Closing: 1 s, the fade, 1 s, the placing, then fadingTime (1) + 1 s.
    w.StepSeconds(2.1);
    EXPECT_EQ(w.hero->transform().position(), kAfterOpening);
    EXPECT_FALSE(w.Pose("IsCutscene"));
    EXPECT_EQ(w.camera->orthographicSize, kSizeStart);
    EXPECT_TRUE(w.data->isOnCanvas);
    EXPECT_FALSE(w.Flag(cottage_test::kOpeningFlag));
    w.StepSeconds(2.1);
    EXPECT_FALSE(w.data->isOnCanvas);
    EXPECT_TRUE(w.Flag(cottage_test::kOpeningFlag));
    EXPECT_TRUE(w.hero->enabled());
    EXPECT_TRUE(w.follow->enabled());
    EXPECT_TRUE(w.hero->IsInjured);
    EXPECT_EQ(w.hero->movementRestriction, game::PlayerMovementRestrictions::noRun);
    // Injured once: half his walk, not a quarter.
    EXPECT_FLOAT_EQ(w.hero->WalkSpeed, w.hero->WalkSpeedDefault * w.hero->InjuredSpeedMultiplier);

    // A later tap starts nothing again.
    w.TapAt(ScreenMiddle());
    w.StepSeconds(7);
    EXPECT_FALSE(panel.gameObject().activeSelf());
}

// The pan and the last zoom end on their targets from either side and
// across one long frame, at any frame rate, and the opening ends when its
// waits and ramps add up to: 60 s of waits and fades, the revolver's clip,
// the pan's 7 s and the last zoom's 10 s (none when already there).
struct RampCase {
    const char* name;
    float cameraStartX;  // the bed's mark is at x -8
    float sizeStart;     // the last zoom starts from 1.39
    bool moves;
};
struct Rate {
    const char* name;
    double frame;
};

class CottageOpeningRamps : public testing::TestWithParam<std::tuple<RampCase, Rate>> {};

TEST_P(CottageOpeningRamps, EndOnTheirTargetsAndOnTimeAcrossALongFrame) {
    const auto& [c, rate] = GetParam();
    CottageWorld w(rate.frame);
    GameObject::Find("Camera Marks")->transform().Find("Camera Starting Point")->SetPosition({c.cameraStartX, 1, -10});
    w.opening->cameraSizeStart = c.sizeStart;
    const double revolver = w.opening->revolver_sfx->clip->length();
    w.StepSeconds(48);  // in the pan
    w->Step(0.1);       // one long frame
    ASSERT_TRUE(w.RunOpening());
    EXPECT_EQ(w.camera->transform().position(), kCameraNearBed);
    EXPECT_EQ(w.camera->orthographicSize, c.sizeStart);
    // Each of its twenty-odd waits and ramps ends within a frame of its time.
    const double expected = 60 + revolver + (c.moves ? 7 + 10 : 0);
    EXPECT_NEAR(Time::timeAsDouble(), expected, 22 * rate.frame + 0.1);
}

INSTANTIATE_TEST_SUITE_P(
    Cottage, CottageOpeningRamps,
    testing::Combine(testing::Values(RampCase{"FromTheRightZoomingOut", -2, 4.5f, true},
                                     RampCase{"FromTheLeftZoomingIn", -12, 1.0f, true},
                                     RampCase{"AlreadyThere", -8, 1.39f, false}),
                     testing::Values(Rate{"At20", 1.0 / 20}, Rate{"At60", 1.0 / 60}, Rate{"At144", 1.0 / 144})),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
    });

}  // namespace
