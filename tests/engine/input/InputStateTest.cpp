/*
 * Checks the state that Input reports frame by frame after raw events are fed to the input module.
 * Events are fed first, world.Step() then runs a frame, and the queries made afterwards describe
 * that frame. One test drives the mouse button and a key through a table of frames, and the other
 * follows two fingers through their phases.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

TEST(InputStateTest, ButtonsAndKeysArePressedHeldAndReleasedFrameByFrame) {
    TestWorld world;
    InputModule& in = *InputModule::Current();
    // One row per frame: the input to feed before the step and the answers expected after it, the
    // same for button 0 and the space key.
    struct Frame {
        std::function<void()> feed;
        bool pressed, held, released;
    };
    // The rows run in order in one world, so each starts from the state the row before it left. In
    // the last row a press and a release share a frame: both are reported, yet held is false
    // because the button is up again at the end.
    const Frame frames[] = {
        {[&] { in.FeedPointerDown({10, 20}); in.FeedKeyDown(Key::Space); }, true, true, false},
        {[&] { in.FeedKeyDown(Key::Space); }, false, true, false},  // a repeated down is no new press
        {[&] { in.FeedPointerUp({12, 20}); in.FeedKeyUp(Key::Space); }, false, false, true},
        {[] {}, false, false, false},
        {[&] { in.FeedPointerDown({5, 5}); in.FeedPointerUp({5, 5}); in.FeedKeyDown(Key::Space); in.FeedKeyUp(Key::Space); },
         true, false, true},  // down and up within one frame
    };
    int n = 0;
    for (const Frame& f : frames) {
        SCOPED_TRACE("frame " + std::to_string(n++));
        f.feed();
        world.Step();
        EXPECT_EQ(Input::ButtonPressed(0), f.pressed);
        EXPECT_EQ(Input::ButtonHeld(0), f.held);
        EXPECT_EQ(Input::ButtonReleased(0), f.released);
        EXPECT_EQ(Input::KeyPressed(Key::Space), f.pressed);
        EXPECT_EQ(Input::KeyHeld(Key::Space), f.held);
        EXPECT_EQ(Input::KeyReleased(Key::Space), f.released);
        // A button and a key that were never fed must stay untouched by the others.
        EXPECT_FALSE(Input::ButtonPressed(1));
        EXPECT_FALSE(Input::KeyHeld(Key::LeftShift));
    }
    // The position of the last pointer event, (5, 5), stays after the button is up.
    EXPECT_EQ(Input::PointerPosition(), Vector3(5, 5, 0));
}

TEST(InputStateTest, TheFirstTouchIsThePrimaryPointerAndTouchesHaveTheirPhases) {
    TestWorld world;
    InputModule& in = *InputModule::Current();
    // Writes the touches as text, such as "0:still 1:began ". The phase value indexes the names,
    // so their order must match the order of the enum.
    auto state = [] {
        std::string s;
        const char* names[] = {"began", "moved", "still", "ended", "cancelled"};
        for (const Touch& t : Input::Touches()) s += std::to_string(t.fingerId) + ":" + names[static_cast<int>(t.phase)] + " ";
        return s;
    };
    in.FeedTouchBegin(0, {100, 50});
    world.Step();
    EXPECT_EQ(state(), "0:began ");
    EXPECT_TRUE(Input::ButtonPressed(0));
    EXPECT_EQ(Input::PointerPosition(), Vector3(100, 50, 0));
    in.FeedTouchBegin(1, {900, 60});  // a second finger is not a second press
    world.Step();
    EXPECT_EQ(state(), "0:still 1:began ");
    EXPECT_FALSE(Input::ButtonPressed(0));
    EXPECT_TRUE(Input::ButtonHeld(0));
    EXPECT_EQ(Input::PointerPosition(), Vector3(100, 50, 0));
    in.FeedTouchMove(0, {110, 50});
    // The second finger lifts while the first still holds, so button 0 stays held.
    in.FeedTouchEnd(1, {900, 60});
    world.Step();
    EXPECT_EQ(state(), "0:moved 1:ended ");
    // The first finger went from x = 100 to 110 since the frame before.
    EXPECT_EQ(Input::Touches()[0].deltaPosition, Vector2(10, 0));
    EXPECT_TRUE(Input::ButtonHeld(0));
    EXPECT_EQ(Input::PointerPosition(), Vector3(110, 50, 0));
    in.FeedTouchEnd(0, {110, 50});
    world.Step();
    EXPECT_EQ(state(), "0:ended ");
    EXPECT_TRUE(Input::ButtonReleased(0));
    EXPECT_FALSE(Input::ButtonHeld(0));
    // An ended touch is listed for one frame, and the next step removes it.
    world.Step();
    EXPECT_EQ(Input::TouchCount(), 0);
}

}  // namespace
