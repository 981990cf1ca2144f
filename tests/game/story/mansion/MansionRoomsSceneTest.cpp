// The mansion rooms' floor and the moon room as shipped: what their scripts
// restore, and the safe button reached through the painting.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Transform.h"
#include "game/narrative/SequentialEventBuilder.h"
#include "game/player/CameraController.h"
#include "game/player/InteractionController.h"
#include "game/riddles/dials/ClocksRiddleController.h"
#include "game/story/mansion/ClocksRiddlePostAction.h"
#include "tests/game/story/mansion/MansionTestWorld.h"

using namespace mansion_test;

namespace {

// Each test loads a shipped scene through MansionWorld, with chosen flags already set, and lets it
// run for a moment so the scene's scripts can restore their state. Some tests stop there and
// compare what is shown with what the flags promise; others go on to call a script or tap an
// object and wait for the flag that marks the result. Objects are found by their scene names, so
// renaming one in the scene breaks the test that asks for it.
constexpr int kPistolFlag = 121;
// The step index belongs to the shipped scene. Tests that make the controller themselves hand it
// an index of their own, so the two numbers need not agree.
constexpr int kSwordsFlag = 26;

// Brings a negative reading into the range the expected angles are written in: -100 becomes 260.
// One turn is added at most, which is enough for readings down to -360.
float Z(MansionWorld& w, const std::string& hand) {
    float z = w.Object(hand).transform().eulerAngles().z;
    return z < 0 ? z + 360 : z;
}

TEST(RoomsFloor, EverySolvedRoomComesBackAsItWasLeft) {
    MansionWorld w("2-Sample Floor", {129, 130, 131, 132, 133, 136, 137, 138});
    w.StepSeconds(1.5);
    // The two arrays pair up by clock, and the hour hand moves 2.5 degrees for each 30 of the
    // minute hand. A minute hand at 240 has made 8 steps, so its hour hand stands 20 past an hour
    // mark: 240 + 20 = 260. Likewise 30 + 15 = 45 and 60 + 25 = 85.
    const float hours[] = {0, 260, 45, 85}, minutes[] = {0, 240, 180, 300};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(Z(w, "Hour Hand " + std::to_string(i)), hours[i], 1e-3) << i;
        EXPECT_NEAR(Z(w, "Minute Hand " + std::to_string(i)), minutes[i], 1e-3) << i;
    }
    for (const char* shown :
         {"Left Cabinet Open", "Right Cabinet Open", "Gear Two", "Gear Three", "Hidden Door", "Record Playing",
          "Safe Inside", "Statue Red Gem", "Statue Green Gem", "Door To The Moon Room", "Full Moon Door"})
        EXPECT_TRUE(w.Shown(shown)) << shown;
    for (const char* hidden : {"Left Cabinet Closed", "Piano", "Moon Door", "Safe"})
        EXPECT_FALSE(w.Shown(hidden)) << hidden;
    EXPECT_EQ(w.State("Woman Frame"), "Open");
    EXPECT_EQ(w.State("Painting Over The Safe"), "Aside");
    EXPECT_TRUE(w.On<game::InteractionController>("Hidden Door").isSatisfied);
}

// Starts the reward directly, without the panel, so a failure here points at the cutscene and not
// at the clocks' input.
TEST(RoomsFloor, SolvedClocksOpenBothCabinetsOnTheirGearsThroughTheCutscene) {
    MansionWorld w("2-Sample Floor");
    w.StepSeconds(1.5);
    auto& clocks = w.On<game::ClocksRiddlePostAction>("Clocks Set Right");
    clocks.DoAction();
    // isActivated serves as the signal that the cutscene has run its course; the checks below
    // follow it without another step.
    EXPECT_TRUE(w.RunUntil([&] { return clocks.isActivated; }, 5));
    EXPECT_TRUE(w.On<game::SequentialEventBuilder>("Clock Cutscene").finished);
    EXPECT_TRUE(w.Flag(129));
    for (const char* shown : {"Left Cabinet Open", "Right Cabinet Open", "Gear Two", "Gear Three"})
        EXPECT_TRUE(w.Shown(shown)) << shown;
    EXPECT_FALSE(w.Shown("Clocks Riddle"));
    EXPECT_TRUE(w.On<game::InteractionController>("Wall Clocks").isRiddleDone);
    EXPECT_FALSE(w.data->isOnCanvas);
}

// The wall clocks open their panel, and each panel clock's time is reached
// by whole steps of its hands (30 degrees, the hour hand 2.5) landing on
// whole degrees: a time on a half degree would hang on the float error of
// the turned hands.
TEST(RoomsFloor, TheWallClocksOpenTheirPanelWhoseTimesAreReachedByWholeSteps) {
    MansionWorld w("2-Sample Floor");
    w.StepSeconds(1.5);
    w.Object("Zedid").transform().SetPosition({-19, -3.3f, 0});
    w.StepSeconds(0.5);
    // The centre is read after the hero has been moved and half a second has passed, so the tap
    // uses the place the clocks have by then.
    w.TapAt(w.CentreOf("Wall Clocks") + engine::Vector2{0, 208});
    w.Step(2);
    ASSERT_TRUE(w.Shown("Clocks Riddle"));

    auto& clocks = w.On<game::ClocksRiddleController>("Clocks Riddle");
    ASSERT_EQ(clocks.correctTimes.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        // The x of a correct time is the minute hand's angle. At 240 this gives 8 steps, turning
        // the minute hand 240 degrees and the hour hand 8 * 2.5 = 20. An angle under 30 gives no
        // steps, and the clock is still reported below.
        const int steps = static_cast<int>(clocks.correctTimes[i].x) / 30;
        for (int s = 0; s < steps; ++s) {
            w.Object("Minute " + std::to_string(i)).transform().Rotate(30);
            w.Object("Hour " + std::to_string(i)).transform().Rotate(2.5f);
        }
        // The hands are turned through their transforms and not by dragging, so the test reports
        // the change itself, once both hands of the clock are at their final angle.
        clocks.OnValueChangedClock(i);
    }
    // Checked before any time passes: solving the last clock blocks the panel at once, while the
    // flag and the closing come later.
    EXPECT_FALSE(clocks.canContinue);
    EXPECT_TRUE(w.RunUntil([&] { return w.Flag(129); }, 5));
    EXPECT_FALSE(w.Shown("Clocks Riddle"));
}

// The hero is moved near the button before the tap. The flag is expected within two frames, while
// the camera is still on the bars, so the result is kept even before the cutscene ends. The 4.6 s
// wait covers both the shot and the pause after it.
TEST(RoomsFloor, TheSafeButtonTappedWithTheEyesDarkOpensTheBarsUnderTheirCamera) {
    MansionWorld w("2-Sample Floor", {132, 133});
    w.StepSeconds(1.5);
    w.Object("Zedid").transform().SetPosition({-7.7f, -3.3f, 0});
    w.StepSeconds(0.5);
    w.Tap("Safe Button");
    w.Step(2);
    auto& camera = w.On<game::CameraController>("Main Camera");
    EXPECT_TRUE(camera.Disable);
    EXPECT_FLOAT_EQ(w.Object("Main Camera").transform().position().x, -8);
    EXPECT_TRUE(w.Flag(135));
    w.StepSeconds(4.6);
    EXPECT_FALSE(camera.Disable);
    EXPECT_FALSE(w.data->isOnCanvas);
}

// Three visits: hand held, no hand, and hand held with the door already opened. The inner braces
// end each world before the next is built.
TEST(MoonRoom, TheSymbolsComeDownOnlyWithTheMummyHandAndAnOpenedSwordsDoorStaysOpen) {
    {
        MansionWorld w("Moon Room");
        w.data->AddItem("دست مومیایی");
        // The constructor has already loaded the room without the item. Loading it again lets the
        // room's scripts start with the hand in the inventory.
        w.LoadScene("Moon Room");
        w.StepSeconds(2);
        EXPECT_EQ(w.State("Moon Symbols"), "Moving");
        EXPECT_TRUE(w.Shown("Pistol On The Floor"));
        EXPECT_FALSE(w.Shown("Door Past The Swords"));
    }
    {
        MansionWorld w("Moon Room");
        w.StepSeconds(2);
        EXPECT_EQ(w.State("Moon Symbols"), "Up");
    }
    MansionWorld w("Moon Room", {kPistolFlag, kSwordsFlag});
    w.data->AddItem("دست مومیایی");
    w.LoadScene("Moon Room");
    w.StepSeconds(2);
    // The hand is held here too, so it is the opened door that keeps the symbols up.
    EXPECT_EQ(w.State("Moon Symbols"), "Up");
    EXPECT_EQ(w.State("Swords Door"), "Open");
    EXPECT_TRUE(w.Shown("Door Past The Swords"));
    EXPECT_FALSE(w.Shown("Pistol On The Floor"));
}

}  // namespace
