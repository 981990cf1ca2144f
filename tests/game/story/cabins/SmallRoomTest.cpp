// The small room: the bolt cutter opens the zone of Rovad's walk, which
// plays only for a hero coming from the left and facing right.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "game/story/cabins/BoltCutterPickUpPostAction.h"
#include "game/story/cabins/RovadWalkInSmallRoomCutScenePostAction.h"
#include "tests/game/story/cabins/CabinsTestWorld.h"

using namespace engine;
using namespace cabins_test;
using game::GameData;
using game::RovadWalkInSmallRoomCutScenePostAction;

namespace {

// Drives the small room through its pick-up and the cutscene that follows, reading the result from
// shown objects, flags and the hero's modal state. Taking the bolt cutter comes first in both
// parameterised suites, because the walk zone is hidden until then. One suite calls the cutscene
// script directly for four placements of the hero; the other moves the hero into the zone and
// times the whole walk. The last test skips the action and loads a save made after it.
constexpr float kZoneX = 2;
constexpr float kRovadStartX = -1;
constexpr float kDestinationX = 4;

// Puts the item into the save data by hand, then runs the pick-up script directly, without going
// through the pop-up.
void TakeBoltCutter(CabinsWorld& w) {
    w.data->AddItem(kBoltCutter);
    w.On<game::BoltCutterPickUpPostAction>("Bolt Cutter Taken").DoAction();
}

}  // namespace

struct SideCase {
    const char* name;
    float heroX;
    bool facingRight;
    bool plays;
};

class SmallRoomSides : public testing::TestWithParam<SideCase> {};

TEST_P(SmallRoomSides, RovadWalksOnlyForAHeroFromTheLeftFacingRight) {
    const SideCase& c = GetParam();
    CabinsWorld w("Small Room");
    EXPECT_FALSE(w.Shown("Rovad Walk Zone"));
    TakeBoltCutter(w);
    EXPECT_TRUE(w.Flag(kBoltCutterFlag));
    ASSERT_TRUE(w.Shown("Rovad Walk Zone"));

    w.StandAt(c.heroX, c.facingRight);
    w.On<RovadWalkInSmallRoomCutScenePostAction>("Rovad Walks Through").DoAction();
    // Just past the 2 s gunshot and well before the walk can end, so a cutscene that plays has
    // Rovad in view and one that was refused shows nothing.
    w.StepSeconds(2.1);
    EXPECT_EQ(w.Shown("Rovad"), c.plays);
    EXPECT_EQ(w.data->isOnCanvas, c.plays);
}

INSTANTIATE_TEST_SUITE_P(SmallRoom, SmallRoomSides,
                         testing::Values(SideCase{"LeftFacingRight", kZoneX - 1.5f, true, true},
                                         SideCase{"LeftFacingLeft", kZoneX - 1.5f, false, false},
                                         SideCase{"RightFacingRight", kZoneX + 1.5f, true, false},
                                         SideCase{"RightFacingLeft", kZoneX + 1.5f, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The walk takes the gunshot's 2 s and the way at 0.6 units/s, and ends
// exactly on the destination, at any frame rate and across one long frame.
class SmallRoomWalk : public testing::TestWithParam<double> {};

TEST_P(SmallRoomWalk, EndsOnTheDestinationOnTime) {
    CabinsWorld w("Small Room", {}, GetParam());
    TakeBoltCutter(w);
    // Walking in through the zone's left edge.
    w.StandAt(kZoneX - 2.5f);
    // The hero first stands at -0.5 and is then put at 0.8, so the zone sees an entry and starts
    // the scene itself; no script is called here.
    w.hero->transform().SetPosition({kZoneX - 1.2f, 0, 0});
    const double start = Time::timeAsDouble();
    ASSERT_TRUE(w.RunUntil([&] { return w.data->isOnCanvas; }, 1));
    w.StepSeconds(3);
    EXPECT_TRUE(w.On<Animator>("Rovad").GetBool("Walk2"));
    // One frame of 0.1 s in the middle of the walk, whatever the rate of the other frames.
    w->Step(0.1);
    ASSERT_TRUE(w.RunUntil([&] { return w.Flag(kBoltCutterFlag) && !w.Shown("Rovad"); }, 15));
    // 2 s plus 5 units at 0.6 units/s is about 10.33 s.
    const double expected = 2 + (kDestinationX - kRovadStartX) / RovadWalkInSmallRoomCutScenePostAction::kWalkSpeed;
    // The tolerance grows with the frame: 0.25 s at 20 frames per second, about 0.12 s at 144.
    EXPECT_NEAR(Time::timeAsDouble() - start, expected, 3 * GetParam() + 0.1);
    // Compared exactly, so a last step that overshoots the destination fails.
    EXPECT_EQ(w.Object("Rovad").transform().position().x, kDestinationX);
    EXPECT_FALSE(w.data->isOnCanvas);
    EXPECT_TRUE(w.Shown("Door Back To The Cabins"));
    EXPECT_FALSE(w.Shown("Rovad Walk Zone"));
}

// Adding 0.5 before the cast rounds the rate, so an inexact reciprocal still gives a name such as
// At144.
INSTANTIATE_TEST_SUITE_P(SmallRoom, SmallRoomWalk, testing::Values(1.0 / 20, 1.0 / 60, 1.0 / 144),
                         [](const auto& info) { return "At" + std::to_string(static_cast<int>(1 / info.param + 0.5)); });

TEST(SmallRoom, AfterTheWalkTheRoomRestoresWithTheDoorOut) {
    // The save holds both the flag and the item, and no action is run: everything below comes from
    // the load.
    CabinsWorld w("Small Room", [](GameData& d) {
        d.steps[kBoltCutterFlag] = true;
        d.AddItem(kBoltCutter);
    });
    w.Step();
    EXPECT_FALSE(w.Shown("Rovad"));
    EXPECT_FALSE(w.Shown("Rovad Walk Zone"));
    EXPECT_TRUE(w.Shown("Door Back To The Cabins"));
    EXPECT_FALSE(w.Shown("Bolt Cutter"));
    EXPECT_FALSE(w.Shown("Rovad Walks Through"));
}
